#pragma once
#include "game/game_state.h"

namespace game {

enum class FrameEnd { Next, Fell };

// The whole run of the game thread; never returns (it ends by a stop at a step boundary).
[[noreturn]] void RunGame(GameState& g);
// A level start: after NewGame and after every Frame that ended at its fall.
void StartLevel(GameState& g);
FrameEnd RunFrame(GameState& g);
// Steps 1 to 21: everything of a Frame before its key polling.
FrameEnd RunFrameRules(GameState& g);
void KeyPollLoop(GameState& g);  // step 22
void ApplyKey(GameState& g);

}  // namespace game
