#pragma once
// The ranges every field keeps between Frames; a soak run checks them after every Frame.
#include <string>
#include <vector>

#include "game/game_state.h"

namespace soak {

// What the checker remembers from one Frame to the next.
struct History {
  float kills = 0;
};

// Empty when every invariant holds; otherwise one line per broken invariant.
// `afterKeyPoll` is false for a Frame that ended at the fall.
std::vector<std::string> CheckInvariants(const game::GameState& g, bool afterKeyPoll, History& history);

}  // namespace soak
