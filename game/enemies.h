#pragma once
#include "game/game_state.h"

namespace game {

void ApplyProjectileDamage(GameState& g);  // step 5
void UpdateEnemies(GameState& g);          // step 13

}  // namespace game
