/*
 * Shows a modal dialog on an X connection of its own and waits for a choice. RunDialogWindow
 * measures the text and places the buttons once in a Layout, which drawing and mouse hits then
 * share, so the window is held to a fixed size. Its loop drains the pending events, asks
 * `abandon`, sleeps briefly and repeats until a button index is set; -1 stands for no choice yet.
 * Button order carries meaning throughout: index 0 is the default and the last index the cancel.
 */
#include "platform/dialog_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <thread>

namespace platform {

namespace {

constexpr int kMargin = 20;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 16;

struct Layout {
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  int ascent = 0;
  std::vector<std::string> lines;
  std::vector<XRectangle> buttons;
};

// A trailing newline adds no line, and empty text gives one empty line, so the result is never
// empty.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

int TextWidth(XFontStruct* font, const std::string& s) {
  return XTextWidth(font, s.c_str(), static_cast<int>(s.size()));
}

Layout MakeLayout(XFontStruct* font, const DialogRequest& request) {
  Layout layout;
  layout.ascent = font->ascent;
  layout.lineHeight = font->ascent + font->descent + 2;
  layout.lines = SplitLines(request.text);
  int textWidth = 0;
  for (const std::string& line : layout.lines) textWidth = std::max(textWidth, TextWidth(font, line));
  int count = static_cast<int>(request.buttons.size());
  // Two buttons make a row of 2 * 80 + 16 = 176, so with short text the minimum of 240 sets a
  // width of 280, and the buttons start at x 52 and 148.
  int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  layout.width = std::max({textWidth, rowWidth, 240}) + 2 * kMargin;
  int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  layout.height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
  int x = (layout.width - rowWidth) / 2;
  for (int i = 0; i < count; ++i) {
    layout.buttons.push_back({static_cast<short>(x + i * (kButtonWidth + kButtonGap)),
                              static_cast<short>(kMargin + textHeight + kMargin), kButtonWidth, kButtonHeight});
  }
  return layout;
}

void Draw(Display* d, Window w, GC gc, XFontStruct* font, const Layout& layout, const DialogRequest& request) {
  XClearWindow(d, w);
  // XDrawString takes the baseline, not the top, so the first line starts one ascent below the
  // margin.
  int y = kMargin + layout.ascent;
  for (const std::string& line : layout.lines) {
    XDrawString(d, w, gc, kMargin, y, line.c_str(), static_cast<int>(line.size()));
    y += layout.lineHeight;
  }
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    const XRectangle& b = layout.buttons[i];
    XDrawRectangle(d, w, gc, b.x, b.y, b.width, b.height);
    if (i == 0) XDrawRectangle(d, w, gc, b.x + 2, b.y + 2, b.width - 4u, b.height - 4u);  // the default
    const std::string& label = request.buttons[i];
    int lx = b.x + (b.width - TextWidth(font, label)) / 2;
    // Centres the span from ascent to descent: with 11 and 2, the baseline is (26 + 11 - 2) / 2 =
    // 17 below the button's top.
    int ly = b.y + (b.height + font->ascent - font->descent) / 2;
    XDrawString(d, w, gc, lx, ly, label.c_str(), static_cast<int>(label.size()));
  }
  XFlush(d);
}

// The button a key chooses, or -1.
int ButtonForKey(KeySym keysym, const DialogRequest& request) {
  int last = static_cast<int>(request.buttons.size()) - 1;
  if (keysym == XK_Return || keysym == XK_KP_Enter) return 0;
  if (keysym == XK_Escape) return last;
  // The first label with a matching letter wins; a key that matches none gives -1 and leaves the
  // dialog open.
  for (int i = 0; i <= last; ++i) {
    const std::string& label = request.buttons[i];
    // A Latin-1 keysym is its character.
    if (!label.empty() && keysym == static_cast<KeySym>(std::tolower(static_cast<unsigned char>(label[0])))) return i;
  }
  return -1;
}

int ButtonAt(const Layout& layout, int x, int y) {
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    const XRectangle& b = layout.buttons[i];
    // Right and bottom edges are left out: a button at x 52 takes 52 to 131. A click in a gap
    // gives -1.
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return static_cast<int>(i);
  }
  return -1;
}

// Must run before the window is mapped, as window managers read these properties then.
void MarkAsModalDialog(Display* d, Window w, unsigned long owner) {
  Atom type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
  Atom dialog = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  // For format 32 Xlib expects an array of C long, which is the size of an Atom, even where long
  // has 64 bits.
  XChangeProperty(d, w, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
  Atom state = XInternAtom(d, "_NET_WM_STATE", False);
  Atom states[2] = {XInternAtom(d, "_NET_WM_STATE_MODAL", False), XInternAtom(d, "_NET_WM_STATE_ABOVE", False)};
  XChangeProperty(d, w, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(states), 2);
  if (owner) XSetTransientForHint(d, w, owner);
}

}  // namespace

std::optional<int> RunDialogWindow(const char* displayName, const DialogRequest& request,
                                   const std::function<bool()>& abandon) {
  Display* d = XOpenDisplay(displayName);
  if (!d) return std::nullopt;
  XFontStruct* font = XLoadQueryFont(d, "fixed");
  if (!font) {
    XCloseDisplay(d);
    return std::nullopt;
  }
  Layout layout = MakeLayout(font, request);
  int screen = DefaultScreen(d);
  int x = (DisplayWidth(d, screen) - layout.width) / 2;
  int y = (DisplayHeight(d, screen) - layout.height) / 2;
  Window w = XCreateSimpleWindow(d, RootWindow(d, screen), x, y, static_cast<unsigned>(layout.width),
                                 static_cast<unsigned>(layout.height), 1, BlackPixel(d, screen), WhitePixel(d, screen));
  XStoreName(d, w, request.title.c_str());
  XSizeHints hints{};
  hints.flags = PPosition | PMinSize | PMaxSize;
  hints.x = x;
  hints.y = y;
  hints.min_width = hints.max_width = layout.width;
  hints.min_height = hints.max_height = layout.height;
  XSetWMNormalHints(d, w, &hints);
  MarkAsModalDialog(d, w, request.owner);
  // Without this protocol a window manager may close the window by cutting the connection; with it
  // the loop gets a message and answers cancel.
  Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &deleteWindow, 1);
  XSelectInput(d, w, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
  GC gc = XCreateGC(d, w, 0, nullptr);
  XSetForeground(d, gc, BlackPixel(d, screen));
  XSetFont(d, gc, font->fid);
  Window previousFocus = None;
  int previousRevert = RevertToParent;
  // Read before mapping, which may already move the focus.
  XGetInputFocus(d, &previousFocus, &previousRevert);
  XMapRaised(d, w);
  XFlush(d);

  const int cancel = static_cast<int>(request.buttons.size()) - 1;
  int chosen = -1;
  bool focused = false;
  while (chosen < 0) {
    while (chosen < 0 && XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      switch (e.type) {
        case Expose:
          if (e.xexpose.count == 0) Draw(d, w, gc, font, layout, request);
          break;
        case MapNotify:
          // X refuses the focus to a window that is not viewable, so this waits for the map, and
          // it is done only once.
          if (!focused) {
            // Keys go to the dialog while it is up, with or without a window manager.
            XSetInputFocus(d, w, RevertToParent, CurrentTime);
            focused = true;
          }
          break;
        case KeyPress:
          // Index 0 is the unshifted symbol, so y and Shift+Y both match a label that starts with
          // Y.
          chosen = ButtonForKey(XLookupKeysym(&e.xkey, 0), request);
          break;
        case ButtonPress:
          chosen = ButtonAt(layout, e.xbutton.x, e.xbutton.y);
          break;
        case ClientMessage:
          if (static_cast<Atom>(e.xclient.data.l[0]) == deleteWindow) chosen = cancel;
          break;
        default:
          break;
      }
    }
    // Asked after the pending events, so a choice already made wins over abandoning.
    if (chosen < 0 && abandon && abandon()) chosen = cancel;
    // Polls instead of blocking in XNextEvent, so `abandon` is asked about every 20 ms even when
    // no event comes.
    if (chosen < 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  XFreeGC(d, gc);
  XFreeFont(d, font);
  XDestroyWindow(d, w);
  if (focused && previousFocus != None) XSetInputFocus(d, previousFocus, previousRevert, CurrentTime);
  XCloseDisplay(d);
  return chosen;
}

}  // namespace platform
