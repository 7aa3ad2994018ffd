#pragma once
#include "game/game_state.h"

namespace game {

// The game's only random draw: a whole number from 0 to k - 1.
float RandomWhole(float k);
// floor of fraction x k, the product rounded to float first.
float WholeOfScaledFraction(float fraction, float k);
// A level start: clear, count the level, the start platform and 13 random ones.
void BuildLevel(GameState& g);

}  // namespace game
