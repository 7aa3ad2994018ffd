#pragma once
#include "game/action_numbers.h"
#include "game/game_state.h"

namespace game {

// Key "s": true when it switched acidMode.
bool ToggleAcidMode(GameState& g);
void FireShot(GameState& g, ShotDirection direction);
void ApplyBurn(GameState& g);                 // step 14
void CheckAcidExhausted(GameState& g);        // step 15
void UpdateShot(GameState& g);                // step 16
void ClearAcidModeWithoutAcid(GameState& g);  // step 20
// The one kill; the caller's step numbers its actions.
void KillEnemy(GameState& g, Enemy& enemy, const KillActions& actions);

}  // namespace game
