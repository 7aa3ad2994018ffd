#pragma once

namespace platform {

// freeglut's fatal errors end the process with our status, never its own.
// May be called before glutInit.
void InstallGlutErrorHandlers();
// For our own fatal display problems (no OpenGL entry points, no usable mode).
[[noreturn]] void FailDisplay(const char* what);

}  // namespace platform
