#pragma once
#include "game/game_state.h"

namespace game {

void UpdatePickups(GameState& g);        // step 17
void UpdatePowerUpTimers(GameState& g);  // step 18

}  // namespace game
