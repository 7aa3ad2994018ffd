#include "game/enemies.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
void ApplyProjectileDamage(GameState&) {}
void UpdateEnemies(GameState&) {}

}  // namespace game
