#include "game/end_screens.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
void CheckGameEnd(GameState&) {}
void GameOverScreen() { EndProgram(); }
void WinScreen() { EndProgram(); }

}  // namespace game
