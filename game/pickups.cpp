/*
 * Spawns, hands out and draws the four random pickups, and runs down the shield and flight they
 * grant. Each pickup cycles through its own record: roll until a 1 comes up, place, wait to be
 * taken, roll again. The tables hold what differs between members, the functions what they share.
 * The timers are the step after the pickups, so the frame in which a power-up is taken already
 * counts.
 */
#include "game/pickups.h"

#include "game/action_numbers.h"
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

void TakeHeart(GameState& g, const PickupActions& actions) {
  g.player.hp = g.player.hp + kHeartHp;
  Boundary(actions.taken[0]);
}

// Only the flag is set, so a second shield does not restart shieldTimer: taken at a count of 2000,
// it still ends 500 counts later.
void TakeShield(GameState& g, const PickupActions& actions) {
  g.shield = 1;
  Boundary(actions.taken[0]);
}

void TakeFlight(GameState& g, const PickupActions& actions) {
  g.flight = 1;
  Boundary(actions.taken[0]);
}

void TakeAcid(GameState& g, const PickupActions& actions) {
  g.acidAvailable = 1;
  Boundary(actions.taken[0]);
  g.acid = g.acid + kAcidShots;
  Boundary(actions.taken[1]);
}

// What sets one random pickup apart from the others.
struct PickupMember {
  Pickup GameState::*pickup;
  float boxWidth;
  void (*take)(GameState&, const PickupActions& actions);
  PickupShape shape;
  int colour;
  PickupActions actions;
};

// In the order they are handled and drawn.
constexpr PickupMember kPickupMembers[] = {
    {&GameState::heartPickup, kWideBox, TakeHeart, PickupShape::Heart, 12, kPickupActions.heart},
    {&GameState::shieldPickup, kWideBox, TakeShield, PickupShape::Heart, 14, kPickupActions.shield},
    {&GameState::flightPickup, kNarrowBox, TakeFlight, PickupShape::Flight, 6, kPickupActions.flight},
    {&GameState::acidPickup, kNarrowBox, TakeAcid, PickupShape::Acid, 2, kPickupActions.acid},
};

void Place(Pickup& p, const PickupActions& actions) {
  Boundary(actions.placing);
  p.x = RandomWhole(kColumnRange);
  Boundary(actions.xDrawn);
  // A draw gives 0 to 299, and the loop below lets only 200 to 299 through; a 150 is drawn again.
  p.y = RandomWhole(kRowRange);
  Boundary(actions.yDrawn);
  // No other bound: within one clock tick the kept low bits still cycle.
  while (p.y < kTopRow) {
    p.y = RandomWhole(kRowRange);
    Boundary(actions.yDrawnAgain);
  }
  p.placed = 1;
  Boundary(actions.placed);
}

void UpdatePickup(GameState& g, const PickupMember& member) {
  Pickup& p = g.*member.pickup;
  const PickupActions& actions = member.actions;
  if (p.placed != 1) {
    Boundary(actions.rolling);
    p.spawnRoll = RandomWhole(kSpawnRange);
    Boundary(actions.rolled);
  }
  // Rolling stops once the pickup is placed and spawnRoll stays 1, so this test also lets a
  // waiting pickup through on later frames.
  if (p.spawnRoll != kSpawnHit) {
    Boundary(actions.noSpawn);
    return;
  }
  if (p.placed != 1) Place(p, actions);
  // A heart at (100, 250) is taken from columns 100 to 109 and rows 241 to 256.
  if (PlayerInPickupBox(g.player, p.x, p.y, member.boxWidth, kBoxDepth)) {
    Boundary(actions.taking);
    member.take(g, actions);
    p.spawnRoll = 0;
    Boundary(actions.rollCleared);
    // Clearing placed is what makes the next call roll again; x and y are kept for the drawing
    // below.
    p.placed = 0;
    Boundary(actions.lifted);
  }
  // Also where it was just taken.
  DrawPickupShape(member.shape, p.x, p.y, member.colour, actions.lineDrawn);
}

// A power-up that runs out after a count of frames.
struct PowerUp {
  float GameState::*flag;
  float GameState::*timer;
  float frames;
  PowerUpActions actions;
};

constexpr PowerUp kPowerUps[] = {
    {&GameState::shield, &GameState::shieldTimer, 2500, kPowerUpActions.shield},
    {&GameState::flight, &GameState::flightTimer, 4500, kPowerUpActions.flight},
};

void CountPowerUp(GameState& g, const PowerUp& power) {
  if (g.*power.flag != 1) return;
  Boundary(power.actions.counting);
  g.*power.timer = g.*power.timer + 1;
  Boundary(power.actions.counted);
  // Equality is enough because the count rises by one from zero, so the shield ends on its 2500th
  // count. A step other than one could jump past the limit and leave the power-up on.
  if (g.*power.timer == power.frames) {
    Boundary(power.actions.ranOut);
    g.*power.timer = 0;
    Boundary(power.actions.timerCleared);
    g.*power.flag = 0;
    Boundary(power.actions.flagCleared);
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
