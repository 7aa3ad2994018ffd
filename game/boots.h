#pragma once
#include "game/game_state.h"

namespace game {

void UpdateBoots(GameState& g);  // step 19

}  // namespace game
