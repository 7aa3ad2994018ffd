#pragma once
// The pickups' shapes and the box in which the player takes one.
#include "game/game_state.h"

namespace game {

enum class PickupShape { Heart, Flight, Acid, Boots };

// The shape's lines, in their order, offset from (x, y); a step boundary
// numbered `action` follows every line.
void DrawPickupShape(PickupShape shape, float x, float y, int colour, int action);

// The player's reference point lies in the box from column x to x + width and
// from row y - 9 to y + depth (whole-number positions).
inline bool PlayerInPickupBox(const Player& player, float x, float y, float width, float depth) {
  return player.x > x - 1 && player.x <= x + width && player.y > y - 10 && player.y <= y + depth;
}

}  // namespace game
