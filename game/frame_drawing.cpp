#include "game/frame_drawing.h"

#include "game/runtime_calls.h"

namespace game {

// Not yet built.
void DrawFrame(GameState&) { ClearScreen(); }

}  // namespace game
