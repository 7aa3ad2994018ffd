#include "game/shot.h"

#include "game/field.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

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

struct HitBox {
  Enemy GameState::*enemy;
  HitEdge edge;
  int action;
};

constexpr HitBox kHitBoxes[] = {
    {&GameState::pelletEnemy, HitEdge::LeftColumn, 1630},
    {&GameState::flameEnemy, HitEdge::LeftColumn, 1640},
    {&GameState::orbEnemy, HitEdge::TopRow, 1650},
};

// Only positions count: an absent enemy is hit at its stored place.
bool LiesInHitBox(const Shot& shot, const Enemy& enemy, HitEdge edge) {
  const bool column = edge == HitEdge::LeftColumn;
  const float onEdge = column ? shot.x : shot.y;
  const float along = column ? shot.y : shot.x;
  const float edgeAt = column ? enemy.x : enemy.y;
  const float spanStart = column ? enemy.y : enemy.x;
  return onEdge == edgeAt && along > spanStart - 1 && along <= spanStart + kHitBoxReach;
}

void EndShot(Shot& shot, int action) {
  Boundary(action);
  shot.active = 0;
  Boundary(action + 1);
  shot.direction = 0;
  Boundary(action + 2);
}

void MoveShot(Shot& shot) {
  if (shot.direction == AsField(Left)) {
    Boundary(1601);
    shot.x = shot.x - 1;
    Boundary(1602);
  } else if (shot.direction == AsField(Right)) {
    Boundary(1603);
    shot.x = shot.x + 1;
    Boundary(1604);
  } else if (shot.direction == AsField(Up)) {
    Boundary(1605);
    shot.y = shot.y - 1;
    Boundary(1606);
  } else if (shot.direction == AsField(Down)) {
    Boundary(1607);
    shot.y = shot.y + 1;
    Boundary(1608);
  }
}

// All four end values are tested whatever the direction.
void TestShotEnds(Shot& shot) {
  if (shot.x == kFieldLeftEdge) EndShot(shot, 1610);
  if (shot.y == kTopEnd) EndShot(shot, 1613);
  if (shot.x == kFieldRightEdge) EndShot(shot, 1616);
  if (shot.y == kBottomEnd) EndShot(shot, 1619);
}

void ApplyShotHit(GameState& g, Enemy& enemy, int action) {
  if (g.acidMode == 0) {
    Boundary(action + 1);
    enemy.health = enemy.health - kShotDamage;
    Boundary(action + 2);
    if (enemy.health < kDeathThreshold) {
      Boundary(action + 3);
      KillEnemy(g, enemy, action + 6);
    }
  }
  if (g.acidMode == 1) {
    Boundary(action + 4);
    enemy.burning = 1;
    Boundary(action + 5);
    g.burnActive = 1;
    Boundary(action + 6);
  }
}

void DrawShot(const GameState& g) {
  const float sx = g.shot.x;
  const float sy = g.shot.y;
  if (g.acidMode == 0) {
    Boundary(1660);
    DrawLine(sx, sy, sx + 5, sy);
    Boundary(1661);
    DrawLine(sx + 6, sy + 1, sx + 10, sy + 1);
    Boundary(1662);
  } else if (g.acidMode == 1) {
    Boundary(1663);
    DrawLine(sx - 1, sy, sx - 1, sy + 3, kAcidColour);
    Boundary(1664);
    DrawLine(sx, sy, sx, sy + 3, kAcidColour);
    Boundary(1665);
    DrawLine(sx + 1, sy, sx + 1, sy + 3, kAcidColour);
    Boundary(1666);
  }
}

void BurnDamage(GameState& g) {
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = g.*kEnemiesInOrder[i];
    if (enemy.burning == 1) {
      const int action = 1410 + 2 * i;
      Boundary(action);
      enemy.health = enemy.health - kBurnDamage;
      Boundary(action + 1);
    }
  }
}

// Every enemy below the threshold dies here, absent ones included, and the
// first such death stops the burn for all.
void BurnDeaths(GameState& g) {
  for (int i = 0; i < 3; ++i) {
    Enemy& enemy = g.*kEnemiesInOrder[i];
    if (enemy.health < kDeathThreshold) {
      const int action = 1420 + 10 * i;
      Boundary(action);
      enemy.burning = 0;
      Boundary(action + 1);
      g.burnActive = 0;
      Boundary(action + 2);
      KillEnemy(g, enemy, action + 2);
    }
  }
}

}  // namespace

void KillEnemy(GameState& g, Enemy& enemy, int action) {
  enemy.state = 0;
  Boundary(action + 1);
  enemy.initialised = 0;
  Boundary(action + 2);
  g.kills = g.kills + 1;
  Boundary(action + 3);
}

void ApplyBurn(GameState& g) {
  if (g.burnActive == 1) {
    Boundary(1401);
    g.burnTimer = g.burnTimer + 1;
    Boundary(1402);
    if (g.burnTimer != kBurnPeriod) return;
    Boundary(1403);
    g.burnTimer = 0;
    Boundary(1404);
    g.burnTick = 1;
    Boundary(1405);
  }
  if (g.burnTick == 1) {
    Boundary(1406);
    BurnDamage(g);
    BurnDeaths(g);
    g.burnTick = 0;
    Boundary(1407);
  }
}

void CheckAcidExhausted(GameState& g) {
  if (g.acid == 0) {
    Boundary(1501);
    g.acidAvailable = 0;
    Boundary(1502);
  }
}

void UpdateShot(GameState& g) {
  if (g.shot.active != 1) return;
  Boundary(1600);
  MoveShot(g.shot);
  TestShotEnds(g.shot);
  for (const HitBox& box : kHitBoxes) {
    Enemy& enemy = g.*box.enemy;
    if (LiesInHitBox(g.shot, enemy, box.edge)) {
      Boundary(box.action);
      ApplyShotHit(g, enemy, box.action);
    }
  }
  DrawShot(g);
}

void ClearAcidModeWithoutAcid(GameState& g) {
  if (g.acidAvailable == 0) {
    Boundary(2001);
    g.acidMode = 0;
    Boundary(2002);
  }
}

bool ToggleAcidMode(GameState& g) {
  if (g.acidAvailable == 1) {
    Boundary(2221);
    if (g.acidMode == 0) {
      Boundary(2222);
      g.acidMode = 1;
      Boundary(2223);
      return true;
    }
    if (g.acidMode == 1) {
      Boundary(2224);
      g.acidMode = 0;
      Boundary(2225);
      return true;
    }
    return false;
  }
  if (g.acidAvailable == 0) {
    Boundary(2226);
    g.acidMode = 0;
    Boundary(2227);
  }
  return false;
}

void FireShot(GameState& g, ShotDirection direction) {
  g.shot.x = g.player.x;
  Boundary(2231);
  g.shot.y = g.player.y + kShotStartDrop;
  Boundary(2232);
  g.shot.direction = AsField(direction);
  Boundary(2233);
  g.shot.active = 1;
  Boundary(2234);
  if (g.acidMode == 1) {
    Boundary(2235);
    g.acid = g.acid - kAcidPrice;
    Boundary(2236);
  }
}

}  // namespace game
