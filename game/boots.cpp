/*
 * Offers the boots on level 40 and wraps level 41 back to level 1. UpdateBoots first settles the
 * level number and the present flag, then places, tests and draws the boots only while present is
 * 1. Taking them sets heatProof, which the standing rules in player_rules.cpp test before a hot
 * platform costs hp.
 */
#include "game/boots.h"

#include "game/action_numbers.h"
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
  Boundary(kBootsActions.placing);
  boots.x = kBootsX;
  Boundary(kBootsActions.xSet);
  boots.y = kBootsY;
  Boundary(kBootsActions.ySet);
  boots.placed = 1;
  Boundary(kBootsActions.placed);
}

void TakeBoots(GameState& g) {
  Boundary(kBootsActions.taking);
  g.heatProof = 1;
  Boundary(kBootsActions.heatProofSet);
  g.bootsPickup.present = 0;
  Boundary(kBootsActions.takenPresentCleared);
  g.bootsPickup.placed = 0;
  Boundary(kBootsActions.takenPlacedCleared);
}

}  // namespace

void UpdateBoots(GameState& g) {
  BootsPickup& boots = g.bootsPickup;
  if (g.levelNumber == kBootsLevel) {
    Boundary(kBootsActions.bootsLevel);
    boots.present = 1;
    Boundary(kBootsActions.presentSet);
  }
  // The level after the last counts as the first; the boots go with it.
  if (g.levelNumber == kLevelAfterLast) {
    Boundary(kBootsActions.levelAfterLast);
    boots.present = 0;
    Boundary(kBootsActions.presentCleared);
    g.levelNumber = kFirstLevel;
    Boundary(kBootsActions.firstLevelSet);
    boots.placed = 0;
    Boundary(kBootsActions.placedCleared);
  }
  if (boots.present != 1) return;
  Boundary(kBootsActions.present);
  // The position has to be set before the box test, which reads boots.x and boots.y.
  if (boots.placed != 1) PlaceBoots(boots);
  // With the boots at (200, 14) the box covers columns 200 to 209 and rows 5 to 18. TakeBoots
  // leaves x and y alone, so the drawing below still has a position.
  if (PlayerInPickupBox(g.player, boots.x, boots.y, kBootsBoxWidth, kBootsBoxDepth)) TakeBoots(g);
  // Also in the frame they were taken.
  DrawPickupShape(PickupShape::Boots, boots.x, boots.y, kBootsColour, kBootsActions.lineDrawn);
}

}  // namespace game
