#include "game/end_screens.h"

#include <string_view>

#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kLastLivingHp = 1;
constexpr float kKillsToWin = 180;

struct EndScreen {
  std::string_view text;
  std::string_view tune;
  int action;
};

constexpr EndScreen kGameOver{"game over :(", "cbf", 2110};
constexpr EndScreen kWin{"all emenies were defeated you win !! :)", "bbcdcbbgg", 2120};

[[noreturn]] void ShowEndScreen(const EndScreen& screen) {
  ClearScreen();
  Boundary(screen.action + 1);
  PrintText(screen.text, true);
  Boundary(screen.action + 2);
  PlayMusic(screen.tune);
  Boundary(screen.action + 3);
  EndProgram();
}

}  // namespace

// Defeat is tested first, so a frame that both loses and wins is lost. Only
// exactly 180 wins: a frame that jumps past it makes the win unreachable.
void CheckGameEnd(GameState& g) {
  if (g.player.hp < kLastLivingHp) {
    Boundary(2101);
    GameOverScreen();
  }
  if (g.kills == kKillsToWin) {
    Boundary(2102);
    WinScreen();
  }
}

void GameOverScreen() { ShowEndScreen(kGameOver); }
void WinScreen() { ShowEndScreen(kWin); }

}  // namespace game
