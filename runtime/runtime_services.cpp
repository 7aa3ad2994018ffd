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

constexpr int kMusicSliceMs = 9;
constexpr int kPauseLookMs = 10;
constexpr int kEndWaitLookMs = 100;
constexpr int kMessageRow = kTextRows;
constexpr std::string_view kPressAnyKey = "Press any key to continue";

// Made before any allocation can run out.
const std::string kOutOfMemoryTitle = CriticalDialogTitle(kOutOfMemoryErrorNumber);
const std::string kOutOfMemoryText = "Out of memory";

[[noreturn]] void StopAfterFailure(Runtime& rt) {
  rt.events.RecordFailureExit();
  rt.events.RequestStop();
  rt.process->RequestProgramEnd();
  throw GameThreadStop{};
}

void HoldUntilKey(Runtime& rt) {
  // The latest Pause is the one held: a Pause pressed again while it waits started none.
  const std::uint32_t pause = rt.keys.PausesPushed();
  for (;;) {
    if (rt.events.StopRequested()) throw GameThreadStop{};
    // Later Pauses may have come and gone meanwhile: reaching this one's key is enough.
    if (static_cast<std::int32_t>(rt.keys.PauseKeys() - pause) >= 0) return;
    rt.host->SleepMs(kPauseLookMs);
  }
}

}  // namespace

void PressPause(Runtime& rt) {
  if (rt.keys.PushPause()) rt.events.RequestPause();
}

void SetScreenMode(Runtime& rt) {
  rt.screen.SetMode();
  rt.display->ChangeScreenMode();
}

void RequestFullScreen(Runtime& rt) { rt.display->RequestFullScreen(); }

KeyString ReadKey(Runtime& rt) {
  rt.host->Yield();
  return rt.keys.Pop().value_or(KeyString{});
}

float TimeOfDay(Runtime& rt) { return TimeOfDayFromMillis(rt.host->MillisSinceMidnight()); }

void PlayMusic(Runtime& rt, std::string_view notes, int step) {
  std::vector<std::int16_t> samples = SynthesizeTune(notes);
  const std::int64_t waitMs = WaitMsForSamples(samples.size());
  rt.sound->Queue(std::move(samples));
  const std::int64_t start = rt.host->MonotonicMs();
  for (;;) {
    const std::int64_t left = waitMs - (rt.host->MonotonicMs() - start);
    if (left <= 0) return;
    rt.host->SleepMs(static_cast<int>(std::min<std::int64_t>(left, kMusicSliceMs)));
    if (rt.events.Pending()) CheckEvents(rt, step);
  }
}

void EndProgram(Runtime& rt) {
  rt.screen.ClearTextRow(kMessageRow);
  rt.screen.PrintText(kPressAnyKey, false);  // no line end: that would leave the last row
  while (!ReadKey(rt).empty()) {
  }
  // A key that ends a Pause pressed here is a key too.
  const std::uint32_t pauseKeys = rt.keys.PauseKeys();
  while (!rt.events.StopRequested()) {
    rt.host->SleepMs(kEndWaitLookMs);
    if (!ReadKey(rt).empty() || rt.keys.PauseKeys() != pauseKeys) break;
  }
  rt.process->RequestProgramEnd();
  throw GameThreadStop{};
}

void CheckEvents(Runtime& rt, int step) {
  if (rt.events.StopRequested()) throw GameThreadStop{};
  if (std::optional<RuntimeError> error = rt.events.TakeError()) {
    if (!rt.dialog->AskYesNo(ErrorDialogTitle(error->number), ErrorDialogText(step, error->message))) {
      StopAfterFailure(rt);
    }
  }
  if (rt.events.TakePause()) HoldUntilKey(rt);
}

void ReportOutOfMemory(Runtime& rt) {
  rt.events.RecordFailureExit();
  rt.dialog->ShowCritical(kOutOfMemoryTitle, kOutOfMemoryText);
  rt.process->ExitNow(kExitAfterFailure);
  std::terminate();  // not reached: ExitNow does not return
}

}  // namespace rt
