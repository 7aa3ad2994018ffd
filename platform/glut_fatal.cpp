/*
 * Turns display failures into an end of the process with a message and a status. The freeglut and
 * Xlib handlers print what went wrong and, except for warnings, call EndForDisplay, which ends
 * through the registered ProgramStop or, before one is set, by _exit. The stop and the game's
 * window are atomics, so they can be set on one thread and read on another.
 */
#include "platform/glut_fatal.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

#include "runtime/exit_status.h"

namespace platform {

namespace {

std::atomic<ProgramStop*> endThrough{nullptr};
std::atomic<unsigned long> gameWindow{0};

// Never returns: freeglut and Xlib call exit when their handlers do.
[[noreturn]] void EndForDisplay(int status) {
  // _exit does not flush stdio, so buffered output has to go out here.
  std::fflush(nullptr);
  if (ProgramStop* stop = endThrough.load(std::memory_order_acquire)) stop->ExitNow(status);
  // No other thread runs yet.
  _exit(status);
}

void OnGlutError(const char* format, va_list args) {
  std::fputs("freeglut: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  EndForDisplay(rt::kExitNoDisplayMode);
}

void OnGlutWarning(const char* format, va_list args) {
  std::fputs("freeglut warning: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
}

int OnXError(Display* display, XErrorEvent* error) {
  const unsigned long window = gameWindow.load(std::memory_order_relaxed);
  // An error saying that the game's own window no longer exists counts as a normal end. The zero
  // check keeps errors from before the window is known out of this case.
  if (window != 0 && error->resourceid == window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    EndForDisplay(rt::kExitNormal);
  }
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "The display refused a request of the game (request %d.%d): %s.\n", error->request_code,
               error->minor_code, text);
  EndForDisplay(rt::kExitNoDisplayMode);
}

// The X server went away under one of our connections.
int OnXConnectionLost(Display*) {
  std::fputs("The connection to the display was lost.\n", stderr);
  EndForDisplay(rt::kExitNoDisplayMode);
}

}  // namespace

void InstallDisplayErrorHandlers() {
  glutInitErrorFunc(OnGlutError);
  glutInitWarningFunc(OnGlutWarning);
  XSetErrorHandler(OnXError);
  XSetIOErrorHandler(OnXConnectionLost);
}

// Keeps only the address: `stop` must stay alive as long as the handlers can run.
void EndDisplayFailuresThrough(ProgramStop& stop) { endThrough.store(&stop, std::memory_order_release); }

void SetGameWindow(unsigned long window) { gameWindow.store(window, std::memory_order_relaxed); }

void FailDisplay(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  EndForDisplay(rt::kExitNoDisplayMode);
}

}  // namespace platform
