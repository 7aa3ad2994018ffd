#include "game/player_rules.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
bool LiesOnPlatform(float, float, const Platform&) { return false; }
void ApplyGravity(GameState&) {}
void ClearGroundOutsideSpans(GameState&) {}
void ApplyStandingRules(GameState&) {}
void WrapPlayer(GameState&) {}
bool CheckFall(GameState&) { return false; }

}  // namespace game
