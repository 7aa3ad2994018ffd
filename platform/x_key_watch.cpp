/*
 * Opens a second X connection to the game's window and, when polled, turns its waiting events into
 * key results.
 */
#include "platform/x_key_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {

XKeyWatch::~XKeyWatch() {
  if (display_) XCloseDisplay(display_);
}

bool XKeyWatch::Open(const char* displayName, unsigned long window) {
  display_ = XOpenDisplay(displayName);
  if (!display_) return false;
  window_ = window;
  // Key presses are not exclusive to one client: freeglut keeps receiving them too.
  XSelectInput(display_, window, KeyPressMask | StructureNotifyMask);
  XFlush(display_);
  return true;
}

void XKeyWatch::Poll(const std::function<void(const KeyResult&)>& handle) {
  if (!display_) return;
  // XNextEvent blocks on an empty queue, so it is called only while events are pending.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == DestroyNotify && event.xdestroywindow.window == window_) {
      handle(KeyResult{KeyAction::Stop, {}});
      continue;
    }
    if (event.type != KeyPress) continue;
    // Index 0 ignores the modifiers, so Ctrl+Pause still reads as XK_Pause and Ctrl is passed
    // separately.
    KeySym keysym = XLookupKeysym(&event.xkey, 0);
    KeyResult result = MapUnreportedKey(keysym, (event.xkey.state & ControlMask) != 0);
    if (result.action != KeyAction::Ignore) handle(result);
  }
}

}  // namespace platform
