#pragma once
// The window thread: freeglut's window and event loop for the rest of the process.
#include "platform/program_parts.h"

namespace platform {

// Creates the 640 x 400 window "Untitled" and runs the event loop; the process
// ends from the presentation thread (or with status 1 on a display failure).
[[noreturn]] void RunWindow(int& argc, char** argv, ProgramParts& program);

}  // namespace platform
