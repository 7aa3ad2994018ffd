#include "platform/platform_main.h"

#include <X11/Xlib.h>

#include <string_view>
#include <thread>

#include "platform/glut_fatal.h"
#include "platform/out_of_memory.h"
#include "platform/program_parts.h"
#include "platform/window.h"
#include "platform/worker_threads.h"

namespace platform {

namespace {

const char* DisplayName(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "-display") return argv[i + 1];
  }
  return nullptr;
}

}  // namespace

int RunProgram(int argc, char** argv, ProbeHooks* hooks) {
  // The dialogs talk to the display from the game thread while freeglut does from this one.
  XInitThreads();
  InstallDisplayErrorHandlers();

  // Without the audio device the program goes no further.
  int status = 0;
  ProgramParts* program = ProgramParts::Open(DisplayName(argc, argv), hooks, status);
  if (!program) return status;
  InstallOutOfMemoryHandler(program->runtime);
  if (hooks) hooks->Started(program->runtime);

  std::thread([program] { RunGameThread(program->runtime, program->stop); }).detach();
  std::thread([program] { RunTimerThread(program->stop); }).detach();
  std::thread([program] { program->presentation.Run(); }).detach();

  RunWindow(argc, argv, *program);
}

}  // namespace platform
