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

// The outside world as the runtime sees it: the platform's real services, or
// the headless stand-ins of the replay session and the tests.
struct Services {
  Host& host;
  SoundSink& sound;
  Dialog& dialog;
  Display& display;
  ProcessControl& process;
};

// Points all five at once, so none is left unset; the services must outlive
// the runtime's use of them.
inline void WireServices(Runtime& runtime, const Services& services) {
  runtime.host = &services.host;
  runtime.sound = &services.sound;
  runtime.dialog = &services.dialog;
  runtime.display = &services.display;
  runtime.process = &services.process;
}

// Screen services that involve the presentation.
void SetScreenMode(Runtime& runtime);
void RequestFullScreen(Runtime& runtime);

// Yields once, then the oldest waiting key, or "".
KeyString ReadKey(Runtime& runtime);
float TimeOfDay(Runtime& runtime);
// Queues the whole tune, then waits most of its length in slices of about 9 ms,
// each followed by a step boundary that names `step`; returns while the rest plays.
void PlayMusic(Runtime& runtime, std::string_view notes, int step = 0);
// "Press any key to continue" on the bottom row, waiting keys discarded, the
// wait for a new key (or a stop request), then process->RequestProgramEnd()
// and GameThreadStop thrown. Never returns.
[[noreturn]] void EndProgram(Runtime& runtime);
// Called at a step boundary while something is pending. A stop request throws
// GameThreadStop. A pending error asks the Yes/No dialog: Yes goes on; No
// records kExitAfterFailure in runtime.events.ExitStatus(), requests the stop and
// the program's end, and throws GameThreadStop. A pause holds here, looking
// every 10 ms, until a key pressed after the Pause arrives, which is consumed;
// keys typed before the Pause stay waiting in their order. Pause pressed again
// meanwhile changes nothing, and a stop ends it as a stop.
void CheckEvents(Runtime& runtime, int step);

// For the platform, on the thread that pushes the keys (the window thread): the
// Pause key, placed in the key sequence; the game holds at its next boundary.
void PressPause(Runtime& runtime);

// For the platform, on any thread, when an allocation is exhausted: shows
// "Out of memory" under "Critical Error #7" and ends the process at once
// through process->ExitNow(kExitAfterFailure). Its texts are made at start-up,
// so reporting needs no memory of its own beyond what the dialog takes.
[[noreturn]] void ReportOutOfMemory(Runtime& runtime);

// The end of a run, for the platform: after the game thread has stopped, the
// process ends with runtime.events.ExitStatus(): kExitNormal after EndProgram or a
// stop request, kExitAfterFailure after No in the error dialog.

}  // namespace rt
