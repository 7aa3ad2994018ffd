#pragma once
// The outside world of a game run without window, sound card or player: each
// service answers at once and keeps what it was asked, for a test to check.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/host.h"

namespace headless {

// The clock reads what it is set to; a sleep passes at once but moves the
// steady clock on, so timed loops still end. Yields and sleeps are counted.
class ScriptedHost : public rt::Host {
 public:
  void Yield() override { ++yields; }
  void SleepMs(int ms) override {
    monotonicMs += ms;
    ++sleeps;
  }
  std::int64_t MillisSinceMidnight() override { return millisSinceMidnight; }
  std::int64_t MonotonicMs() override { return monotonicMs; }

  std::int64_t millisSinceMidnight = 0;
  std::int64_t monotonicMs = 0;
  std::int64_t yields = 0;
  std::int64_t sleeps = 0;
};

// Keeps every tune queued, as its samples.
class RecordingSound : public rt::SoundSink {
 public:
  void Queue(std::vector<std::int16_t> samples) override { queued.push_back(std::move(samples)); }
  std::vector<std::vector<std::int16_t>> queued;
};

// Answers every question with `answerYes` and keeps what it showed; `onShown`,
// when set, sees each dialog too.
class ScriptedDialog : public rt::Dialog {
 public:
  struct Shown {
    std::string title, text;
  };
  bool AskYesNo(const std::string& title, const std::string& text) override;
  void ShowCritical(const std::string& title, const std::string& text) override;

  std::vector<Shown> asked, critical;
  bool answerYes = true;
  std::function<void(const Shown&)> onShown;
};

// Counts the requests; there is nothing to change.
class CountingDisplay : public rt::Display {
 public:
  void ChangeScreenMode() override { ++modeChanges; }
  void RequestFullScreen() override { ++fullScreenRequests; }
  int modeChanges = 0;
  int fullScreenRequests = 0;
};

// Counts the end requests; ending the process at once throws Exited instead.
class RecordingProcess : public rt::ProcessControl {
 public:
  struct Exited : std::runtime_error {
    explicit Exited(int exitStatus);
    int status;
  };
  void RequestProgramEnd() override { ++endRequests; }
  [[noreturn]] void ExitNow(int status) override { throw Exited(status); }
  int endRequests = 0;
};

}  // namespace headless
