#pragma once

namespace platform {

// freeglut's fatal errors, and a lost X connection, end the process with our
// status, never its own. May be called before glutInit.
void InstallDisplayErrorHandlers();
// For our own fatal display problems (no OpenGL entry points, no usable mode).
[[noreturn]] void FailDisplay(const char* what);

}  // namespace platform
