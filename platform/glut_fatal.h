#pragma once
#include "platform/program_stop.h"

namespace platform {

// freeglut's fatal errors, X protocol errors and a lost X connection end the
// process with our status, never through a handler that calls exit under the
// running threads. May be called before glutInit.
void InstallDisplayErrorHandlers();
// Once the presentation thread runs: such ends go through `stop`, so the audio
// device is closed first.
void EndDisplayFailuresThrough(ProgramStop& stop);
// Any thread: the game's window. An X error naming it as a missing window or
// drawable means it was destroyed from outside: the end of a closed window.
void SetGameWindow(unsigned long window);
// For our own fatal display problems (no OpenGL entry points, no usable mode, a
// window OpenGL cannot draw).
[[noreturn]] void FailDisplay(const char* what);

}  // namespace platform
