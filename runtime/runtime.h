#pragma once
// Everything the runtime holds for one game thread, and the services the game calls.
#include <string_view>

#include "runtime/events.h"
#include "runtime/host.h"
#include "runtime/key_buffer.h"
#include "runtime/key_string.h"
#include "runtime/random.h"
#include "runtime/screen.h"

namespace rt {

struct Runtime {
  Screen screen;
  KeyBuffer keys;
  RandomGenerator random;
  Events events;
  Host* host = nullptr;
  SoundSink* sound = nullptr;
  Dialog* dialog = nullptr;
  Display* display = nullptr;
  ProcessControl* process = nullptr;
};

// Screen services that involve the presentation.
void SetScreenMode(Runtime& rt);
void RequestFullScreen(Runtime& rt);

// Yields once, then the oldest waiting key, or "".
KeyString ReadKey(Runtime& rt);
float TimeOfDay(Runtime& rt);
// Queues the whole tune, then waits most of its length, passing step boundaries.
void PlayMusic(Runtime& rt, std::string_view notes);
// "Press any key to continue", the wait for a key, the program's end. Never returns.
[[noreturn]] void EndProgram(Runtime& rt);
// Called at a step boundary while something is pending.
void CheckEvents(Runtime& rt, int step);

}  // namespace rt
