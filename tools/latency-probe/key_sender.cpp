/*
 * Opens its own X connection and sends made-up key events to one window. Open must succeed before
 * Type, which uses the connection unchecked; the destructor closes it.
 */
#include "tools/latency-probe/key_sender.h"

#include <X11/Xlib.h>

KeySender::~KeySender() {
  if (display_) XCloseDisplay(display_);
}

bool KeySender::Open(unsigned long window) {
  display_ = XOpenDisplay(nullptr);
  window_ = window;
  return display_ != nullptr;
}

void KeySender::Send(int type, unsigned keycode) {
  XEvent event{};
  XKeyEvent& key = event.xkey;
  key.type = type;
  key.display = display_;
  key.window = window_;
  key.root = DefaultRootWindow(display_);
  key.subwindow = None;
  key.time = CurrentTime;
  key.x = key.y = key.x_root = key.y_root = 1;
  key.state = 0;
  key.keycode = keycode;
  key.same_screen = True;
  XSendEvent(display_, window_, False, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
}

void KeySender::Type(unsigned long keysym) {
  const unsigned keycode = XKeysymToKeycode(display_, keysym);
  Send(KeyPress, keycode);
  Send(KeyRelease, keycode);
  // Xlib buffers requests; without the flush both events could wait in this process.
  XFlush(display_);
}
