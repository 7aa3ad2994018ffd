#include "game/end_screens.h"

#include <string_view>

#include "game/action_numbers.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kLastLivingHp = 1;
constexpr float kKillsToWin = 180;

struct EndScreen {
  std::string_view text;
  std::string_view tune;
  EndScreenActions actions;
};

constexpr EndScreen kGameOver{"game over :(", "cbf", kGameEndActions.gameOver};
constexpr EndScreen kWin{"all emenies were defeated you win !! :)", "bbcdcbbgg", kGameEndActions.win};

[[noreturn]] void ShowEndScreen(const EndScreen& screen) {
  ClearScreen();
  Boundary(screen.actions.cleared);
  PrintText(screen.text, true);
  Boundary(screen.actions.printed);
  PlayMusic(screen.tune);
  Boundary(screen.actions.played);
  EndProgram();
}

}  // namespace

// Defeat is tested first, so a frame that both loses and wins is lost. Only
// exactly 180 wins: a frame that jumps past it makes the win unreachable.
void CheckGameEnd(GameState& g) {
  if (g.player.hp < kLastLivingHp) {
    Boundary(kGameEndActions.lost);
    GameOverScreen();
  }
  if (g.kills == kKillsToWin) {
    Boundary(kGameEndActions.won);
    WinScreen();
  }
}

void GameOverScreen() { ShowEndScreen(kGameOver); }
void WinScreen() { ShowEndScreen(kWin); }

}  // namespace game
