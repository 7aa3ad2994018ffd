#include "game/level.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
float RandomWhole(float) { return 0; }
void BuildLevel(GameState& g) { ClearScreen(); g.levelNumber = g.levelNumber + 1; }

}  // namespace game
