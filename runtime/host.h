#pragma once
// What the runtime needs of the outside world. The platform layer plugs in the
// real ones; tests and the replay tool plug in scripted ones.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// The last millisecond of a day: the clock's milliseconds since midnight run from 0 to it.
inline constexpr std::int64_t kLastMillisOfDay = 86399999;

class Host {
 public:
  virtual ~Host() = default;
  // One processor yield (each key poll makes exactly one).
  virtual void Yield() = 0;
  virtual void SleepMs(int ms) = 0;
  // Milliseconds since local midnight, 0 to kLastMillisOfDay.
  virtual std::int64_t MillisSinceMidnight() = 0;
  // A steady millisecond clock for waits.
  virtual std::int64_t MonotonicMs() = 0;
};

// Receives whole tunes as interleaved 16-bit stereo samples at 44100 Hz.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void Queue(std::vector<std::int16_t> samples) = 0;
};

// The failure dialogs.
class Dialog {
 public:
  virtual ~Dialog() = default;
  // System-modal Yes/No; true for Yes.
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
  virtual void ShowCritical(const std::string& title, const std::string& text) = 0;
};

// The presentation side of the screen-mode change and full-screen request.
class Display {
 public:
  virtual ~Display() = default;
  // Raise the mode-change flag; returns once the presentation has acknowledged it.
  virtual void ChangeScreenMode() = 0;
  virtual void RequestFullScreen() = 0;
};

// Ends the process with the given status (platform: flush audio, exit).
class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual void RequestProgramEnd() = 0;
  [[noreturn]] virtual void ExitNow(int status) = 0;
};

}  // namespace rt
