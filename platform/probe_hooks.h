#pragma once
// Points where a measuring tool can watch the real program at work. The game
// itself runs with none: each point is then one null test, none of them on the
// game thread's polls.
#include "runtime/host.h"
#include "runtime/runtime.h"

namespace platform {

class ProbeHooks {
 public:
  virtual ~ProbeHooks() = default;
  // Primary thread, before the other threads start: the runtime they share.
  virtual void Started(rt::Runtime&) {}
  // The host the game thread uses, given the real one.
  virtual rt::Host& GameHost(rt::Host& real) { return real; }
  // Primary thread: the window exists.
  virtual void WindowCreated(unsigned long) {}
  // Window thread, in the key callback: a key went into the key buffer.
  virtual void KeyQueued() {}
  // Presentation thread: the screen is about to be copied into frame buffer `slot`.
  virtual void CopyBegins(int) {}
  // Presentation thread, at the end of every pass.
  virtual void PassDone() {}
  // Window thread: frame buffer `slot` has been uploaded to be shown.
  virtual void Uploaded(int) {}
};

}  // namespace platform
