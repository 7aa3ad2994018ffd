#include "platform/glut_fatal.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>

#include "runtime/exit_status.h"

namespace platform {

namespace {

void OnGlutError(const char* format, va_list args) {
  std::fputs("freeglut: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  std::fflush(nullptr);
  // The other threads are running: end without running any exit handler under them.
  _exit(rt::kExitNoDisplayMode);
}

void OnGlutWarning(const char* format, va_list args) {
  std::fputs("freeglut warning: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}

// The X server went away under one of our connections.
int OnXConnectionLost(Display*) {
  std::fputs("The connection to the display was lost.\n", stderr);
  std::fflush(nullptr);
  _exit(rt::kExitNoDisplayMode);
}

}  // namespace

void InstallDisplayErrorHandlers() {
  glutInitErrorFunc(OnGlutError);
  glutInitWarningFunc(OnGlutWarning);
  XSetIOErrorHandler(OnXConnectionLost);
}

void FailDisplay(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::fflush(nullptr);
  _exit(rt::kExitNoDisplayMode);
}

}  // namespace platform
