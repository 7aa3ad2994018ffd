#pragma once
#include "game/game_state.h"

namespace game {

// Step 21: an end screen when the game is lost or won; it never returns.
void CheckGameEnd(GameState& g);
[[noreturn]] void GameOverScreen();
[[noreturn]] void WinScreen();

}  // namespace game
