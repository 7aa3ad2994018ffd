#include "game/shot.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
bool ToggleAcidMode(GameState&) { return false; }
void FireShot(GameState&, ShotDirection) {}
void ApplyBurn(GameState&) {}
void CheckAcidExhausted(GameState&) {}
void UpdateShot(GameState&) {}
void ClearAcidModeWithoutAcid(GameState&) {}
void KillEnemy(GameState&, Enemy&) {}

}  // namespace game
