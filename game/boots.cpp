#include "game/boots.h"

#include "game/pickup_shapes.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kBootsLevel = 40;
constexpr float kLevelAfterLast = 41;
constexpr float kFirstLevel = 1;
constexpr float kBootsX = 200;
constexpr float kBootsY = 14;
constexpr float kBootsBoxWidth = 9;
constexpr float kBootsBoxDepth = 4;
constexpr int kBootsColour = 1;

void PlaceBoots(BootsPickup& boots) {
  Boundary(1921);
  boots.x = kBootsX;
  Boundary(1922);
  boots.y = kBootsY;
  Boundary(1923);
  boots.placed = 1;
  Boundary(1924);
}

void TakeBoots(GameState& g) {
  Boundary(1931);
  g.heatProof = 1;
  Boundary(1932);
  g.bootsPickup.present = 0;
  Boundary(1933);
  g.bootsPickup.placed = 0;
  Boundary(1934);
}

}  // namespace

void UpdateBoots(GameState& g) {
  BootsPickup& boots = g.bootsPickup;
  if (g.levelNumber == kBootsLevel) {
    Boundary(1901);
    boots.present = 1;
    Boundary(1902);
  }
  // The level after the last counts as the first; the boots go with it.
  if (g.levelNumber == kLevelAfterLast) {
    Boundary(1911);
    boots.present = 0;
    Boundary(1912);
    g.levelNumber = kFirstLevel;
    Boundary(1913);
    boots.placed = 0;
    Boundary(1914);
  }
  if (boots.present != 1) return;
  Boundary(1920);
  if (boots.placed != 1) PlaceBoots(boots);
  if (PlayerInPickupBox(g.player, boots.x, boots.y, kBootsBoxWidth, kBootsBoxDepth)) TakeBoots(g);
  // Also in the frame they were taken.
  DrawPickupShape(PickupShape::Boots, boots.x, boots.y, kBootsColour, 1941);
}

}  // namespace game
