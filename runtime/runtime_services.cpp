// The services the game calls on its own thread.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clock.h"
#include "runtime/music.h"
#include "runtime/runtime.h"

namespace rt {

namespace {

// Upper bound of one sleep while a tune plays, and so roughly the longest an event waits before
// PlayMusic looks for it.
constexpr int kMusicSliceMs = 9;
constexpr int kPauseLookMs = 10;
constexpr int kEndWaitLookMs = 100;
constexpr int kMessageRow = kTextRows;
constexpr std::string_view kPressAnyKey = "Press any key to continue";

// Made before any allocation can run out.
const std::string kOutOfMemoryTitle = CriticalDialogTitle(kOutOfMemoryErrorNumber);
const std::string kOutOfMemoryText = "Out of memory";

[[noreturn]] void StopAfterFailure(Runtime& runtime) {
  runtime.events.RecordFailureExit();
  runtime.events.RequestStop();
  runtime.process->RequestProgramEnd();
  throw GameThreadStop{};
}

void HoldUntilKey(Runtime& runtime) {
  // The latest Pause is the one held: a Pause pressed again while it waits started none.
  const std::uint32_t pause = runtime.keys.PausesPushed();
  for (;;) {
    if (runtime.events.StopRequested()) throw GameThreadStop{};
    // Later Pauses may have come and gone meanwhile: reaching this one's key is enough.
    if (static_cast<std::int32_t>(runtime.keys.PauseKeys() - pause) >= 0) return;
    runtime.host->SleepMs(kPauseLookMs);
  }
}

}  // namespace

void PressPause(Runtime& runtime) {
  if (runtime.keys.PushPause()) runtime.events.RequestPause();
}

void SetScreenMode(Runtime& runtime) {
  runtime.screen.SetMode();
  runtime.display->ChangeScreenMode();
}

void RequestFullScreen(Runtime& runtime) { runtime.display->RequestFullScreen(); }

KeyString ReadKey(Runtime& runtime) {
  runtime.host->Yield();
  return runtime.keys.Pop().value_or(KeyString{});
}

float TimeOfDay(Runtime& runtime) { return TimeOfDayFromMillis(runtime.host->MillisSinceMidnight()); }

void PlayMusic(Runtime& runtime, std::string_view notes, int step) {
  std::vector<std::int16_t> samples = SynthesizeTune(notes);
  const std::int64_t waitMs = WaitMsForSamples(samples.size());
  runtime.sound->Queue(std::move(samples));
  const std::int64_t start = runtime.host->MonotonicMs();
  for (;;) {
    const std::int64_t left = waitMs - (runtime.host->MonotonicMs() - start);
    if (left <= 0) return;
    runtime.host->SleepMs(static_cast<int>(std::min<std::int64_t>(left, kMusicSliceMs)));
    if (runtime.events.Pending()) CheckEvents(runtime, step);
  }
}

void EndProgram(Runtime& runtime) {
  runtime.screen.ClearTextRow(kMessageRow);
  runtime.screen.PrintText(kPressAnyKey, false);  // no line end: that would leave the last row
  while (!ReadKey(runtime).empty()) {
  }
  // A key that ends a Pause pressed here is a key too.
  const std::uint32_t pauseKeys = runtime.keys.PauseKeys();
  while (!runtime.events.StopRequested()) {
    runtime.host->SleepMs(kEndWaitLookMs);
    if (!ReadKey(runtime).empty() || runtime.keys.PauseKeys() != pauseKeys) break;
  }
  runtime.process->RequestProgramEnd();
  throw GameThreadStop{};
}

void CheckEvents(Runtime& runtime, int step) {
  if (runtime.events.StopRequested()) throw GameThreadStop{};
  if (std::optional<RuntimeError> error = runtime.events.TakeError()) {
    if (!runtime.dialog->AskYesNo(ErrorDialogTitle(error->number), ErrorDialogText(step, error->message))) {
      StopAfterFailure(runtime);
    }
  }
  if (runtime.events.TakePause()) HoldUntilKey(runtime);
}

void ReportOutOfMemory(Runtime& runtime) {
  runtime.events.RecordFailureExit();
  runtime.dialog->ShowCritical(kOutOfMemoryTitle, kOutOfMemoryText);
  runtime.process->ExitNow(kExitAfterFailure);
  std::terminate();  // not reached: ExitNow does not return
}

}  // namespace rt
