#include "platform/platform_main.h"

#include <X11/Xlib.h>

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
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

// A thread could not be started: reported as a critical error, then the threads
// already running are stopped, the audio device closed and the process ended.
// `started`: how many of the game and timer threads run.
[[noreturn]] void FailThreadStart(ProgramParts& program, const std::system_error& failure, int started) {
  program.runtime.events.RecordFailureExit();
  program.dialogs.ShowCritical(rt::CriticalDialogTitle(failure.code().value()),
                               std::string("A thread could not be started: ") + failure.code().message());
  if (started < 1) program.stop.GameThreadStopped();
  if (started < 2) program.stop.TimerThreadStopped();
  program.stop.RequestEnd(rt::kExitAfterFailure);
  program.stop.Finish();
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

  // The presentation thread, which ends the process, comes last: until it runs, a
  // failed start can end the process from here.
  const std::function<void()> threads[] = {
      [program] { RunGameThread(program->runtime, program->stop); },
      [program] { RunTimerThread(program->stop); },
      [program] { program->presentation.Run(); },
  };
  for (int started = 0; started < 3; ++started) {
    try {
      std::thread(threads[started]).detach();
    } catch (const std::system_error& failure) {
      FailThreadStart(*program, failure, started);
    }
  }
  EndDisplayFailuresThrough(program->stop);

  RunWindow(argc, argv, *program);
}

}  // namespace platform
