#pragma once
#include "game/game_state.h"

namespace game {

// Start values of a new game, after the screen mode and the full-screen request.
void NewGame(GameState& g);

}  // namespace game
