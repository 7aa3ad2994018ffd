#pragma once
// Keys that freeglut never reports on X11 (Pause, Break, Scroll Lock), taken
// through a second X connection that selects key presses on the game's window;
// and the window's destruction from outside, which freeglut does not report.
#include <functional>

#include "platform/key_mapping.h"

struct _XDisplay;

namespace platform {

class XKeyWatch {
 public:
  XKeyWatch() = default;
  XKeyWatch(const XKeyWatch&) = delete;
  XKeyWatch& operator=(const XKeyWatch&) = delete;
  ~XKeyWatch();

  // False (and no watch) when the display cannot be reached a second time.
  bool Open(const char* displayName, unsigned long window);
  // Hands every such key waiting to `handle`, and a Stop once the window is
  // destroyed; never blocks.
  void Poll(const std::function<void(const KeyResult&)>& handle);

 private:
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace platform
