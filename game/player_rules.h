#pragma once
#include "game/game_state.h"

namespace game {

bool LiesOnPlatform(float px, float py, const Platform& p);
void ApplyGravity(GameState& g);             // step 6
void ClearGroundOutsideSpans(GameState& g);  // step 7
void ApplyStandingRules(GameState& g);       // step 8
void WrapPlayer(GameState& g);               // step 11
// Step 12: true when the player fell below the field and the Frame ends.
bool CheckFall(GameState& g);

}  // namespace game
