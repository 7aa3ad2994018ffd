#include "game/heat_and_orb.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
void ApplyFlameHeat(GameState&) {}
void ApplyOrbSinking(GameState&) {}

}  // namespace game
