/*
 * Moves the one shot, tests it against the three enemies, and runs the burn and the acid mode that
 * decides between plain and acid effects. FireShot places the shot during key polling; from the
 * next Frame on, UpdateShot moves it a pixel at a time, tests its ends and hits, and draws it. A
 * plain hit takes health at once, while an acid hit marks the enemy as burning and starts the
 * shared timer that ApplyBurn counts. Deaths from either go through KillEnemy.
 */
#include "game/shot.h"

#include "game/action_numbers.h"
#include "game/field.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

// Counted in calls of ApplyBurn, which the Frame makes once, unless it ended at a fall.
constexpr float kBurnPeriod = 150;
constexpr float kBurnDamage = 0.25f;
constexpr float kDeathThreshold = 0.1f;  // health only holds multiples of 0.25
constexpr float kShotDamage = 1;
constexpr float kShotStartDrop = 5;  // middle row of the figure's body
constexpr float kAcidPrice = 1;
// The rows at which a shot ends; the columns are the field's edges.
constexpr float kTopEnd = -11;
constexpr float kBottomEnd = 311;
constexpr float kHitBoxReach = 10;  // the X's square is 11 pixels wide and high

constexpr int kAcidColour = 2;

// Which edge of its square an enemy is hit on: the pellet and flame enemies on
// their left column, the orb enemy on its top row.
enum class HitEdge { LeftColumn, TopRow };

// The enemy is a pointer to member, so this constant table can serve whichever GameState is passed
// in.
struct HitBox {
  Enemy GameState::*enemy;
  HitEdge edge;
  ShotHitActions actions;
};

constexpr HitBox kHitBoxes[] = {
    {&GameState::pelletEnemy, HitEdge::LeftColumn, kShotActions.pelletHit},
    {&GameState::flameEnemy, HitEdge::LeftColumn, kShotActions.flameHit},
    {&GameState::orbEnemy, HitEdge::TopRow, kShotActions.orbHit},
};

// Only positions count: an absent enemy is hit at its stored place.
bool LiesInHitBox(const Shot& shot, const Enemy& enemy, HitEdge edge) {
  const bool column = edge == HitEdge::LeftColumn;
  const float onEdge = column ? shot.x : shot.y;
  const float along = column ? shot.y : shot.x;
  const float edgeAt = column ? enemy.x : enemy.y;
  const float spanStart = column ? enemy.y : enemy.x;
  // The shot must lie exactly on the edge and within the square's span along it. With whole
  // coordinates and an enemy at y 100, the left column is hit on rows 100 to 110; 99 and 111 miss.
  return onEdge == edgeAt && along > spanStart - 1 && along <= spanStart + kHitBoxReach;
}

// Leaves x and y alone, so in the same Frame UpdateShot still tests for hits and draws at the
// place where the shot ended.
void EndShot(Shot& shot, const ShotEndActions& actions) {
  Boundary(actions.reached);
  shot.active = 0;
  Boundary(actions.inactive);
  shot.direction = 0;
  Boundary(actions.directionCleared);
}

void MoveShot(Shot& shot) {
  if (shot.direction == AsField(Left)) {
    Boundary(kShotActions.movingLeft);
    shot.x = shot.x - 1;
    Boundary(kShotActions.movedLeft);
  } else if (shot.direction == AsField(Right)) {
    Boundary(kShotActions.movingRight);
    shot.x = shot.x + 1;
    Boundary(kShotActions.movedRight);
  } else if (shot.direction == AsField(Up)) {
    Boundary(kShotActions.movingUp);
    shot.y = shot.y - 1;
    Boundary(kShotActions.movedUp);
  } else if (shot.direction == AsField(Down)) {
    Boundary(kShotActions.movingDown);
    shot.y = shot.y + 1;
    Boundary(kShotActions.movedDown);
  }
}

// All four end values are tested whatever the direction.
void TestShotEnds(Shot& shot) {
  if (shot.x == kFieldLeftEdge) EndShot(shot, kShotActions.leftEnd);
  if (shot.y == kTopEnd) EndShot(shot, kShotActions.topEnd);
  if (shot.x == kFieldRightEdge) EndShot(shot, kShotActions.rightEnd);
  if (shot.y == kBottomEnd) EndShot(shot, kShotActions.bottomEnd);
}

// A hit does not end the shot. It flies on, and can hit the same enemy again in each Frame it
// still lies on that edge.
void ApplyShotHit(GameState& g, Enemy& enemy, const ShotHitActions& actions) {
  if (g.acidMode == 0) {
    Boundary(actions.plainShot);
    enemy.health = enemy.health - kShotDamage;
    Boundary(actions.healthLost);
    if (enemy.health < kDeathThreshold) {
      Boundary(actions.dying);
      KillEnemy(g, enemy, actions.kill);
    }
  }
  if (g.acidMode == 1) {
    Boundary(actions.acidShot);
    enemy.burning = 1;
    Boundary(actions.burningSet);
    // burnTimer is not restarted, so a newly hit enemy joins the period already running: if the
    // timer stands at 100, the first damage comes 50 counts later.
    g.burnActive = 1;
    Boundary(actions.burnStarted);
  }
}

// The look follows acidMode as it is now, not as it was at firing, and so does the effect in
// ApplyShotHit. Switching the mode in mid-flight changes both.
void DrawShot(const GameState& g) {
  const float sx = g.shot.x;
  const float sy = g.shot.y;
  if (g.acidMode == 0) {
    Boundary(kShotActions.plainDrawing);
    DrawLine(sx, sy, sx + 5, sy);
    Boundary(kShotActions.plainLineDrawn[0]);
    DrawLine(sx + 6, sy + 1, sx + 10, sy + 1);
    Boundary(kShotActions.plainLineDrawn[1]);
  } else if (g.acidMode == 1) {
    Boundary(kShotActions.acidDrawing);
    DrawLine(sx - 1, sy, sx - 1, sy + 3, kAcidColour);
    Boundary(kShotActions.acidLineDrawn[0]);
    DrawLine(sx, sy, sx, sy + 3, kAcidColour);
    Boundary(kShotActions.acidLineDrawn[1]);
    DrawLine(sx + 1, sy, sx + 1, sy + 3, kAcidColour);
    Boundary(kShotActions.acidLineDrawn[2]);
  }
}

void BurnDamage(GameState& g) {
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = g.*kEnemiesInOrder[i];
    if (enemy.burning == 1) {
      const BurnDamageActions& actions = kBurnActions.damage[i];
      Boundary(actions.burning);
      // With 0.25 lost at each tick, an enemy with health 1 lasts four ticks, which is 600 counts
      // of the burn timer.
      enemy.health = enemy.health - kBurnDamage;
      Boundary(actions.healthLost);
    }
  }
}

// Every enemy below the threshold dies here, absent ones included, and the
// first such death stops the burn for all.
void BurnDeaths(GameState& g) {
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = g.*kEnemiesInOrder[i];
    if (enemy.health < kDeathThreshold) {
      const BurnDeathActions& actions = kBurnActions.deaths[i];
      Boundary(actions.dying);
      enemy.burning = 0;
      Boundary(actions.burningCleared);
      // Other enemies keep their burning flag, but the timer stands still until a later acid hit
      // sets burnActive again; from then on they take damage too.
      g.burnActive = 0;
      Boundary(actions.burnStopped);
      KillEnemy(g, enemy, actions.kill);
    }
  }
}

}  // namespace

// Each call counts as a kill, whatever the enemy's state was before. Health and position stay as
// they are.
void KillEnemy(GameState& g, Enemy& enemy, const KillActions& actions) {
  enemy.state = 0;
  Boundary(actions.stateCleared);
  enemy.initialised = 0;
  Boundary(actions.initialisedCleared);
  g.kills = g.kills + 1;
  Boundary(actions.counted);
}

void ApplyBurn(GameState& g) {
  if (g.burnActive == 1) {
    Boundary(kBurnActions.burnActive);
    g.burnTimer = g.burnTimer + 1;
    Boundary(kBurnActions.timerCounted);
    // The first 149 counts leave here. The 150th goes on to clear the timer and deal the damage in
    // the same call.
    if (g.burnTimer != kBurnPeriod) return;
    Boundary(kBurnActions.periodReached);
    g.burnTimer = 0;
    Boundary(kBurnActions.timerCleared);
    g.burnTick = 1;
    Boundary(kBurnActions.tickSet);
  }
  if (g.burnTick == 1) {
    Boundary(kBurnActions.ticking);
    // Damage goes to all burning enemies before any death is tested, so one enemy's death cannot
    // spare another this tick's loss.
    BurnDamage(g);
    BurnDeaths(g);
    g.burnTick = 0;
    Boundary(kBurnActions.tickCleared);
  }
}

void CheckAcidExhausted(GameState& g) {
  if (g.acid == 0) {
    Boundary(kAcidCheckActions.noAcid);
    g.acidAvailable = 0;
    Boundary(kAcidCheckActions.unavailable);
  }
}

void UpdateShot(GameState& g) {
  // Tested only on entry: a shot that ends during this call is still tested for hits and drawn one
  // last time.
  if (g.shot.active != 1) return;
  Boundary(kShotActions.flying);
  MoveShot(g.shot);
  TestShotEnds(g.shot);
  // There is no break after a hit, so one shot can hit several enemies in the same Frame when
  // their edges meet at its place.
  for (const HitBox& box : kHitBoxes) {
    Enemy& enemy = g.*box.enemy;
    if (LiesInHitBox(g.shot, enemy, box.edge)) {
      Boundary(box.actions.hit);
      ApplyShotHit(g, enemy, box.actions);
    }
  }
  DrawShot(g);
}

void ClearAcidModeWithoutAcid(GameState& g) {
  if (g.acidAvailable == 0) {
    Boundary(kAcidModeActions.unavailable);
    g.acidMode = 0;
    Boundary(kAcidModeActions.modeCleared);
  }
}

bool ToggleAcidMode(GameState& g) {
  if (g.acidAvailable == 1) {
    Boundary(kKeyPollActions.acidHeld);
    if (g.acidMode == 0) {
      Boundary(kKeyPollActions.switchingOn);
      g.acidMode = 1;
      Boundary(kKeyPollActions.switchedOn);
      // Leaving at once matters: the next test would see the 1 just set and switch the mode off
      // again.
      return true;
    }
    if (g.acidMode == 1) {
      Boundary(kKeyPollActions.switchingOff);
      g.acidMode = 0;
      Boundary(kKeyPollActions.switchedOff);
      return true;
    }
    return false;
  }
  if (g.acidAvailable == 0) {
    Boundary(kKeyPollActions.acidNotHeld);
    g.acidMode = 0;
    Boundary(kKeyPollActions.acidModeCleared);
  }
  return false;
}

void FireShot(GameState& g, ShotDirection direction) {
  // There is only one shot, and active is not tested, so firing during a flight takes the shot
  // back to the player and gives it the new direction.
  g.shot.x = g.player.x;
  Boundary(kKeyPollActions.shotXSet);
  g.shot.y = g.player.y + kShotStartDrop;
  Boundary(kKeyPollActions.shotYSet);
  g.shot.direction = AsField(direction);
  Boundary(kKeyPollActions.shotDirectionSet);
  g.shot.active = 1;
  Boundary(kKeyPollActions.shotActiveSet);
  if (g.acidMode == 1) {
    Boundary(kKeyPollActions.acidShot);
    // Acid is paid for at firing, whether or not the shot hits anything.
    g.acid = g.acid - kAcidPrice;
    Boundary(kKeyPollActions.acidSpent);
  }
}

}  // namespace game
