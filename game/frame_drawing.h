#pragma once
#include "game/game_state.h"

namespace game {

// Frame steps 1 to 4: clear, platforms, status line, body colour and figure.
void DrawFrame(GameState& g);

}  // namespace game
