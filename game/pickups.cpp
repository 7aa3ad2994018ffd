#include "game/pickups.h"

#include "game/level.h"
#include "game/pickup_shapes.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kSpawnRange = 7000;
constexpr float kSpawnHit = 1;
constexpr float kColumnRange = 500;
constexpr float kRowRange = 300;
constexpr float kTopRow = 200;  // rows above it are drawn again
constexpr float kWideBox = 9;
constexpr float kNarrowBox = 6;
constexpr float kBoxDepth = 6;

constexpr float kHeartHp = 1000;
constexpr float kAcidShots = 10;

// Action numbers within step 17, counted from each member's base.
enum PickupAction {
  kRolling = 0,
  kRolled = 1,
  kNoSpawn = 2,
  kPlacing = 3,
  kDrewX = 4,
  kDrewY = 5,
  kDrewYAgain = 6,
  kPlaced = 7,
  kTaking = 8,
  kEffect = 9,  // and 10
  kRollCleared = 11,
  kLifted = 12,
  kDrawn = 13,
};

void TakeHeart(GameState& g, int action) {
  g.player.hp = g.player.hp + kHeartHp;
  Boundary(action);
}

void TakeShield(GameState& g, int action) {
  g.shield = 1;
  Boundary(action);
}

void TakeFlight(GameState& g, int action) {
  g.flight = 1;
  Boundary(action);
}

void TakeAcid(GameState& g, int action) {
  g.acidAvailable = 1;
  Boundary(action);
  g.acid = g.acid + kAcidShots;
  Boundary(action + 1);
}

// What sets one random pickup apart from the others.
struct PickupMember {
  Pickup GameState::*pickup;
  float boxWidth;
  void (*take)(GameState&, int action);
  PickupShape shape;
  int colour;
  int action;  // base of the member's action numbers
};

// In the order they are handled and drawn.
constexpr PickupMember kPickupMembers[] = {
    {&GameState::heartPickup, kWideBox, TakeHeart, PickupShape::Heart, 12, 1700},
    {&GameState::shieldPickup, kWideBox, TakeShield, PickupShape::Heart, 14, 1720},
    {&GameState::flightPickup, kNarrowBox, TakeFlight, PickupShape::Flight, 6, 1740},
    {&GameState::acidPickup, kNarrowBox, TakeAcid, PickupShape::Acid, 2, 1760},
};

void Place(Pickup& p, int base) {
  Boundary(base + kPlacing);
  p.x = RandomWhole(kColumnRange);
  Boundary(base + kDrewX);
  p.y = RandomWhole(kRowRange);
  Boundary(base + kDrewY);
  // No other bound: within one clock tick the kept low bits still cycle.
  while (p.y < kTopRow) {
    p.y = RandomWhole(kRowRange);
    Boundary(base + kDrewYAgain);
  }
  p.placed = 1;
  Boundary(base + kPlaced);
}

void UpdatePickup(GameState& g, const PickupMember& member) {
  Pickup& p = g.*member.pickup;
  const int base = member.action;
  if (p.placed != 1) {
    Boundary(base + kRolling);
    p.spawnRoll = RandomWhole(kSpawnRange);
    Boundary(base + kRolled);
  }
  if (p.spawnRoll != kSpawnHit) {
    Boundary(base + kNoSpawn);
    return;
  }
  if (p.placed != 1) Place(p, base);
  if (PlayerInPickupBox(g.player, p.x, p.y, member.boxWidth, kBoxDepth)) {
    Boundary(base + kTaking);
    member.take(g, base + kEffect);
    p.spawnRoll = 0;
    Boundary(base + kRollCleared);
    p.placed = 0;
    Boundary(base + kLifted);
  }
  // Also where it was just taken.
  DrawPickupShape(member.shape, p.x, p.y, member.colour, base + kDrawn);
}

// A power-up that runs out after a count of frames.
struct PowerUp {
  float GameState::*flag;
  float GameState::*timer;
  float frames;
  int action;
};

constexpr PowerUp kPowerUps[] = {
    {&GameState::shield, &GameState::shieldTimer, 2500, 1801},
    {&GameState::flight, &GameState::flightTimer, 4500, 1811},
};

void CountPowerUp(GameState& g, const PowerUp& power) {
  if (g.*power.flag != 1) return;
  Boundary(power.action);
  g.*power.timer = g.*power.timer + 1;
  Boundary(power.action + 1);
  if (g.*power.timer == power.frames) {
    Boundary(power.action + 2);
    g.*power.timer = 0;
    Boundary(power.action + 3);
    g.*power.flag = 0;
    Boundary(power.action + 4);
  }
}

}  // namespace

void UpdatePickups(GameState& g) {
  for (const PickupMember& member : kPickupMembers) UpdatePickup(g, member);
}

void UpdatePowerUpTimers(GameState& g) {
  for (const PowerUp& power : kPowerUps) CountPowerUp(g, power);
}

}  // namespace game
