#pragma once
// The window thread: freeglut's window and event loop for the rest of the process.
#include <functional>

#include "platform/frame_exchange.h"
#include "platform/presentation.h"
#include "platform/probe_hooks.h"
#include "platform/program_stop.h"
#include "runtime/runtime.h"

namespace platform {

struct WindowLinks {
  rt::Runtime& runtime;
  ProgramStop& stop;
  Presentation& presentation;
  FrameExchange& frames;
  const char* displayName;  // freeglut's -display, or null for $DISPLAY
  // Told the window's X id once it exists (dialogs sit over it).
  std::function<void(unsigned long)> windowCreated;
  ProbeHooks* hooks = nullptr;  // null in the game
};

// Creates the 640 x 400 window "Untitled" and runs the event loop; the process
// ends from the presentation thread (or with status 1 on a display failure).
[[noreturn]] void RunWindow(int& argc, char** argv, WindowLinks links);

}  // namespace platform
