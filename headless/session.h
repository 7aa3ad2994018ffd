#pragma once
// The real game code on the real runtime services, headless: a scripted clock,
// the real key buffer filled by the script, no window, no audio, no yielding.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/game_state.h"
#include "game/runtime_calls.h"
#include "headless/bound_runtime.h"
#include "runtime/runtime.h"

namespace headless {

enum class FrameOutcome { Next, Fall, GameOver, Win };

struct FrameReport {
  std::int64_t frame = 0;  // counted from 1
  FrameOutcome outcome = FrameOutcome::Next;
  std::string text;  // end screens only: the line printed
  std::string tune;  // end screens only: the tune played
};

class Session : private game::RuntimeObserver {
 public:
  // Binds this session's runtime for the game code until it is destroyed.
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Milliseconds since local midnight, 0 to rt::kLastMillisOfDay.
  void SetClock(std::int64_t millisSinceMidnight);
  // One key per character, through the buffer the window fills; a key that
  // finds the buffer full is dropped. Returns how many were kept.
  int PushKeys(std::string_view keys);
  bool PushKey(rt::KeyString key);
  // For tests: runs once the game has started (NewGame and the first level
  // start), right before the first Frame, to set up a situation.
  void SetStartHook(std::function<void(game::GameState&)> hook) { startHook_ = std::move(hook); }

  // One Frame; the game starts right before the first one. A Frame that ends
  // at its fall is followed at once by the level start.
  FrameReport RunFrame();

  bool Ended() const { return ended_; }
  std::int64_t FramesRun() const { return frames_; }
  const game::GameState& State() const { return *state_; }
  const rt::Screen& Screen() const { return bound_.runtime->screen; }

 private:
  void OnPrintText(std::string_view text, bool endOfLine) override;
  void OnPlayMusic(std::string_view notes) override;
  void OnEndProgram() override;

  BoundRuntime bound_;
  std::unique_ptr<game::GameState> state_;

  std::function<void(game::GameState&)> startHook_;
  bool started_ = false;
  bool ended_ = false;
  std::int64_t frames_ = 0;
  std::string printing_;  // pieces of the line being printed
  std::string lastLine_;  // the last line ended
  std::string tune_;
};

}  // namespace headless
