#include "game/pickups.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
void UpdatePickups(GameState&) {}
void UpdatePowerUpTimers(GameState&) {}
void UpdateBoots(GameState&) {}

}  // namespace game
