#pragma once
// A headless runtime for tests, on the headless stand-ins (scripted clock,
// counted yields, sleeps that advance the steady clock, recorded sound and
// dialog answers), and an observer that stops a run at the end screen.
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/runtime_calls.h"
#include "headless/bound_runtime.h"
#include "runtime/runtime.h"

namespace testing_support {

// Ends a run at the end screen instead of waiting for a key; notes the tunes played.
class EndScreenCatcher : public game::RuntimeObserver {
 public:
  struct Ended {};
  void OnPrintText(std::string_view, bool) override {}
  void OnPlayMusic(std::string_view notes) override { tunes.emplace_back(notes); }
  [[noreturn]] void OnEndProgram() override { throw Ended{}; }
  std::vector<std::string> tunes;
};

// The headless runtime with the screen already in its mode, as a test that
// draws without starting a game needs it.
struct TestRuntime : headless::BoundRuntime {
  TestRuntime() { runtime->screen.SetMode(); }

  rt::Runtime& rt() { return *runtime; }
  rt::Screen& screen() { return runtime->screen; }
};

}  // namespace testing_support
