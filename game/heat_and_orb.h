#pragma once
#include "game/game_state.h"

namespace game {

void ApplyFlameHeat(GameState& g);   // step 9
void ApplyOrbSinking(GameState& g);  // step 10

}  // namespace game
