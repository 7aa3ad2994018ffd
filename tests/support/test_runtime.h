#pragma once
// A headless runtime for tests: scripted clock, counted yields, sleeps that
// advance the steady clock, recorded sound and dialog answers, and an
// observer that stops a run at the end screen.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/runtime_calls.h"
#include "runtime/runtime.h"

namespace testing_support {

class FakeHost : public rt::Host {
 public:
  void Yield() override { ++yields; }
  void SleepMs(int ms) override { monotonicMs += ms; ++sleeps; }
  std::int64_t MillisSinceMidnight() override { return millisSinceMidnight; }
  std::int64_t MonotonicMs() override { return monotonicMs; }

  std::int64_t millisSinceMidnight = 0;
  std::int64_t monotonicMs = 0;
  std::int64_t yields = 0;
  std::int64_t sleeps = 0;
};

class RecordingSound : public rt::SoundSink {
 public:
  void Queue(std::vector<std::int16_t> samples) override { queued.push_back(std::move(samples)); }
  std::vector<std::vector<std::int16_t>> queued;
};

class ScriptedDialog : public rt::Dialog {
 public:
  bool AskYesNo(const std::string& title, const std::string& text) override {
    asked.push_back({title, text});
    return answerYes;
  }
  void ShowCritical(const std::string& title, const std::string& text) override { critical.push_back({title, text}); }
  struct Shown { std::string title, text; };
  std::vector<Shown> asked, critical;
  bool answerYes = true;
};

class NullDisplay : public rt::Display {
 public:
  void ChangeScreenMode() override { ++modeChanges; }
  void RequestFullScreen() override { ++fullScreenRequests; }
  int modeChanges = 0;
  int fullScreenRequests = 0;
};

class RecordingProcess : public rt::ProcessControl {
 public:
  void RequestProgramEnd() override { ++endRequests; }
  [[noreturn]] void ExitNow(int status) override { throw Exited{status}; }
  struct Exited { int status; };
  int endRequests = 0;
};

// Ends a run at the end screen instead of waiting for a key; notes the tunes played.
class EndScreenCatcher : public game::RuntimeObserver {
 public:
  struct Ended {};
  void OnPrintText(std::string_view, bool) override {}
  void OnPlayMusic(std::string_view notes) override { tunes.emplace_back(notes); }
  [[noreturn]] void OnEndProgram() override { throw Ended{}; }
  std::vector<std::string> tunes;
};

// Owns a runtime wired to the fakes and binds it for the game code.
struct TestRuntime {
  TestRuntime() {
    runtime = std::make_unique<rt::Runtime>();
    runtime->host = &host;
    runtime->sound = &sound;
    runtime->dialog = &dialog;
    runtime->display = &display;
    runtime->process = &process;
    runtime->screen.SetMode();
    game::BindRuntime(runtime.get());
  }
  ~TestRuntime() { game::BindRuntime(nullptr); }
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  rt::Runtime& rt() { return *runtime; }
  rt::Screen& screen() { return runtime->screen; }

  FakeHost host;
  RecordingSound sound;
  ScriptedDialog dialog;
  NullDisplay display;
  RecordingProcess process;
  std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace testing_support
