#include "headless/session.h"

#include <iostream>
#include <stdexcept>

#include "game/new_game.h"
#include "game/run_game.h"

namespace headless {

namespace {

// Thrown from the end of program to leave the game code for good.
struct EndScreenReached {};

}  // namespace

Session::Session() : bound_(this), state_(std::make_unique<game::GameState>()) {
  // The game has no failures with its fixed arguments; should one be
  // reported, show it and go on, as Yes would.
  bound_.dialog.onShown = [](const ScriptedDialog::Shown& shown) {
    std::cerr << "game-replay: runtime reported \"" << shown.title << "\": " << shown.text << '\n';
  };
}

void Session::SetClock(std::int64_t millisSinceMidnight) { bound_.host.millisSinceMidnight = millisSinceMidnight; }

int Session::PushKeys(std::string_view keys) {
  int kept = 0;
  for (char c : keys) kept += PushKey(rt::KeyString::Char(c)) ? 1 : 0;
  return kept;
}

bool Session::PushKey(rt::KeyString key) { return bound_.runtime->keys.Push(key); }

FrameReport Session::RunFrame() {
  if (ended_) throw std::logic_error("the game has ended");
  game::GameState& g = *state_;
  FrameReport report;
  try {
    if (!started_) {
      started_ = true;
      game::NewGame(g);
      game::StartLevel(g);
      if (startHook_) startHook_(g);
    }
    report.frame = ++frames_;
    if (game::RunFrame(g) == game::FrameEnd::Fell) {
      game::StartLevel(g);
      report.outcome = FrameOutcome::Fall;
    }
  } catch (const EndScreenReached&) {
    ended_ = true;
    // The end screens write no field, so the test that chose the screen
    // still reads as it did: defeat is tested first.
    report.outcome = g.player.hp < 1 ? FrameOutcome::GameOver : FrameOutcome::Win;
    report.text = printing_.empty() ? lastLine_ : printing_;
    report.tune = tune_;
  }
  return report;
}

void Session::OnPrintText(std::string_view text, bool endOfLine) {
  printing_ += text;
  if (endOfLine) {
    lastLine_ = std::move(printing_);
    printing_.clear();
  }
}

void Session::OnPlayMusic(std::string_view notes) { tune_ = notes; }

void Session::OnEndProgram() { throw EndScreenReached{}; }

}  // namespace headless
