#include "game/pickup_shapes.h"

#include <span>

#include "game/runtime_calls.h"

namespace game {

namespace {

struct ShapeLine {
  float x1, y1, x2, y2;
};

// Two lobes of 4 x 3 with a 2-pixel gap, then rows of 7, 5 and 3.
constexpr ShapeLine kHeart[] = {
    {0, 0, 3, 0}, {6, 0, 9, 0}, {0, 1, 3, 1}, {6, 1, 9, 1}, {0, 2, 3, 2},
    {6, 2, 9, 2}, {2, 3, 8, 3}, {3, 4, 7, 4}, {4, 5, 6, 5},
};
// Three strokes hanging from one top row, the middle one longer.
constexpr ShapeLine kFlight[] = {{0, 0, 0, 6}, {1, 0, 1, 8}, {2, 0, 2, 6}};
// Three strokes standing on one bottom row, the middle one taller.
constexpr ShapeLine kAcid[] = {{0, 0, 0, 6}, {1, -2, 1, 6}, {2, 0, 2, 6}};
// Two uprights on a sole two rows high.
constexpr ShapeLine kBoots[] = {{0, 0, 0, 4}, {1, 0, 1, 4}, {0, 4, 4, 4}, {0, 5, 4, 5}};

std::span<const ShapeLine> LinesOf(PickupShape shape) {
  switch (shape) {
    case PickupShape::Heart:
      return kHeart;
    case PickupShape::Flight:
      return kFlight;
    case PickupShape::Acid:
      return kAcid;
    case PickupShape::Boots:
      return kBoots;
  }
  return {};
}

}  // namespace

void DrawPickupShape(PickupShape shape, float x, float y, int colour, int action) {
  for (const ShapeLine& line : LinesOf(shape)) {
    DrawLine(x + line.x1, y + line.y1, x + line.x2, y + line.y2, colour);
    Boundary(action);
  }
}

}  // namespace game
