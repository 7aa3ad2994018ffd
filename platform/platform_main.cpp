#include "platform/platform_main.h"

#include <X11/Xlib.h>

#include <memory>
#include <string_view>
#include <thread>

#include "platform/audio_output.h"
#include "platform/dialogs.h"
#include "platform/frame_exchange.h"
#include "platform/glut_fatal.h"
#include "platform/out_of_memory.h"
#include "platform/presentation.h"
#include "platform/program_stop.h"
#include "platform/real_host.h"
#include "platform/window.h"
#include "platform/worker_threads.h"

namespace platform {

namespace {

// Everything the threads share; lives until the process ends.
struct Program {
  Program(AudioOutput& openedAudio, const char* displayName, ProbeHooks* hooks)
      : audio(openedAudio),
        stop(runtime.events),
        frames(rt::kScreenWidth, rt::kScreenHeight),
        presentation(runtime, audio, frames, stop, hooks),
        dialogs(displayName, [this] { return runtime.events.StopRequested(); }) {
    runtime.host = hooks ? &hooks->GameHost(host) : &host;
    runtime.sound = &audio;
    runtime.dialog = &dialogs;
    runtime.display = &presentation;
    runtime.process = &stop;
    stop.SetCloseHook([this] { audio.Close(); });
  }
  AudioOutput& audio;
  rt::Runtime runtime;
  RealHost host;
  ProgramStop stop;
  FrameExchange frames;
  Presentation presentation;
  Dialogs dialogs;
};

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

  // The audio device first: without it the program goes no further.
  auto audio = std::make_unique<AudioOutput>();
  if (int status = audio->Open(); status != 0) return status;
  // Then the clock, the screen with its font and the key buffer. Never freed:
  // the threads use them until the process ends.
  const char* displayName = DisplayName(argc, argv);
  auto* program = new Program(*audio.release(), displayName, hooks);
  InstallOutOfMemoryHandler(program->runtime);
  if (hooks) hooks->Started(program->runtime);

  std::thread([program] { RunGameThread(program->runtime, program->stop); }).detach();
  std::thread([program] { RunTimerThread(program->stop); }).detach();
  std::thread([program] { program->presentation.Run(); }).detach();

  WindowLinks links{program->runtime, program->stop, program->presentation, program->frames, displayName,
                    [program, hooks](unsigned long window) {
                      program->dialogs.SetOwnerWindow(window);
                      if (hooks) hooks->WindowCreated(window);
                    },
                    hooks};
  RunWindow(argc, argv, std::move(links));
}

}  // namespace platform
