#pragma once
// The runtime with the platform's services wired into it: what the game, or a
// tool standing in for it, runs on. Never freed: the threads use it until the
// process ends.
#include "platform/audio_output.h"
#include "platform/dialogs.h"
#include "platform/frame_exchange.h"
#include "platform/presentation.h"
#include "platform/probe_hooks.h"
#include "platform/program_stop.h"
#include "platform/real_host.h"
#include "runtime/runtime.h"

namespace platform {

struct ProgramParts {
  // The audio device first: without it nothing else is made. Null, with the
  // exit status in `status`, when it cannot be opened.
  static ProgramParts* Open(const char* displayName, ProbeHooks* hooks, int& status);

  AudioOutput& audio;
  const char* displayName;  // freeglut's -display, or null for $DISPLAY
  ProbeHooks* hooks;        // null in the game
  rt::Runtime runtime;
  RealHost host;
  ProgramStop stop;
  FrameExchange frames;
  Presentation presentation;
  Dialogs dialogs;

 private:
  ProgramParts(AudioOutput& openedAudio, const char* display, ProbeHooks* probeHooks);
};

}  // namespace platform
