/*
 * Runs the three enemies from one table, so a rule changed in the shared functions changes for all
 * of them. An enemy waits for a winning roll, is set up, then tracks a row derived from the
 * player's and, while on it, launches, flies and draws its projectile. Damage is a separate pass
 * over the projectile positions left in GameState; it is step 5 and the enemies are step 13, so a
 * hit is charged on positions from the frame before.
 */
#include "game/enemies.h"

#include "game/action_numbers.h"
#include "game/level.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr float kActive = 1;
constexpr float kColumnRange = 600;
constexpr float kOrbRadius = 10;
constexpr int kFlameColour = 4;
constexpr int kOrbColour = 5;
constexpr float kCrossSize = 10;  // the X covers 11 x 11 pixels

enum class Shape { Pixel, FlameLines, Circle };

// What sets one enemy apart from the others; the rules are the same for all.
struct Member {
  // A pointer to member lets the constant table name an enemy without a GameState at hand;
  // g.*m.enemy then picks the actual one.
  Enemy GameState::*enemy;
  float spawnRange;
  float health;
  float targetRowOffset;  // from the player's row
  bool homesInRow;        // the projectile follows the player's row, not just its column
  Shape shape;
  int crossColour;
  float damage;
  ProjectileDamageActions damageActions;
  EnemyTurnActions actions;
};

constexpr Member kMembers[] = {
    {.enemy = &GameState::pelletEnemy,
     .spawnRange = 200,
     .health = 3,
     .targetRowOffset = 0,
     .homesInRow = false,
     .shape = Shape::Pixel,
     .crossColour = 14,
     .damage = 3,
     .damageActions = kDamageActions.pellet,
     .actions = kEnemyActions.pellet},
    {.enemy = &GameState::flameEnemy,
     .spawnRange = 1000,
     .health = 3,
     .targetRowOffset = 0,
     .homesInRow = false,
     .shape = Shape::FlameLines,
     .crossColour = 4,
     .damage = 5,
     .damageActions = kDamageActions.flame,
     .actions = kEnemyActions.flame},
    {.enemy = &GameState::orbEnemy,
     .spawnRange = 800,
     .health = 5,
     .targetRowOffset = -100,
     .homesInRow = true,
     .shape = Shape::Circle,
     .crossColour = 5,
     .damage = 8,
     .damageActions = kDamageActions.orb,
     .actions = kEnemyActions.orb},
};

struct Segment {
  float x1, y1, x2, y2;
};

constexpr Segment kFlameLines[] = {
    {0, 0, 3, 10}, {2, 1, 5, 10}, {3, 1, 7, 10}, {8, 0, 5, 10}, {12, 1, 2, 10},
};

void DrawProjectile(const Member& m, const Projectile& p) {
  const auto& drawn = m.actions.projectileDrawn;
  switch (m.shape) {
    case Shape::Pixel:
      SetPixel(p.x, p.y);
      Boundary(drawn[0]);
      break;
    case Shape::FlameLines: {
      int n = 0;
      // The five lines take drawn[0] to drawn[4] in table order, so a line added to kFlameLines
      // needs an action number too.
      for (const Segment& s : kFlameLines) {
        DrawLine(p.x + s.x1, p.y + s.y1, p.x + s.x2, p.y + s.y2, kFlameColour);
        Boundary(drawn[n++]);
      }
      break;
    }
    case Shape::Circle:
      DrawCircle(p.x, p.y, kOrbRadius, kOrbColour);
      Boundary(drawn[0]);
      break;
  }
}

void DrawCross(const Member& m, const Enemy& e) {
  DrawLine(e.x, e.y, e.x + kCrossSize, e.y + kCrossSize, m.crossColour);
  Boundary(m.actions.crossDrawn[0]);
  DrawLine(e.x, e.y + kCrossSize, e.x + kCrossSize, e.y, m.crossColour);
  Boundary(m.actions.crossDrawn[1]);
}

// One pixel towards `target`: the two tests are separate, so at most one acts.
void StepTowards(float& value, float target, int lessAction, int moreAction) {
  if (value > target) {
    Boundary(lessAction);
    value = value - 1;
    Boundary(lessAction);
  }
  if (value < target) {
    Boundary(moreAction);
    value = value + 1;
    Boundary(moreAction);
  }
}

// Each axis moves at most one pixel per call: an orb 10 columns and 100 rows from a still player
// reaches the column after 10 calls and rests after 100. Coming to rest needs exact equality, so
// positions must stay whole numbers.
void Fly(const Member& m, Projectile& p, const Player& player) {
  if (m.homesInRow) StepTowards(p.y, player.y, m.actions.flyUp, m.actions.flyDown);
  StepTowards(p.x, player.x, m.actions.flyLeft, m.actions.flyRight);
  const bool atRow = !m.homesInRow || p.y == player.y;
  if (atRow && p.x == player.x) {
    Boundary(m.actions.comeToRest);
    // x and y keep their values, because ApplyProjectileDamage compares those and does not look at
    // inFlight.
    p.inFlight = 0;
    Boundary(m.actions.comeToRest);
  }
}

void Launch(const Member& m, const Enemy& e, Projectile& p) {
  Boundary(m.actions.launching);
  p.x = e.x;
  Boundary(m.actions.launchedX);
  p.y = e.y;
  Boundary(m.actions.launchedY);
  p.inFlight = 1;
  Boundary(m.actions.launched);
}

// The row is not set here, so the enemy starts tracking from whatever e.y already holds.
void SetUp(const Member& m, Enemy& e) {
  Boundary(m.actions.settingUp);
  e.health = m.health;
  Boundary(m.actions.healthSet);
  e.x = RandomWhole(kColumnRange);
  Boundary(m.actions.columnSet);
  e.initialised = 1;
  Boundary(m.actions.initialisedSet);
}

void UpdateEnemy(GameState& g, const Member& m) {
  Enemy& e = g.*m.enemy;
  Projectile& p = e.projectile;
  if (e.state != kActive) {
    Boundary(m.actions.rolling);
    // The roll itself becomes the state, and only exactly 1 activates: the pellet enemy draws from
    // 0 to 199. An active enemy skips this block and stays active.
    e.state = RandomWhole(m.spawnRange);
    Boundary(m.actions.rolled);
  }
  if (e.state != kActive) return;
  if (e.initialised != 1) SetUp(m, e);

  // For a player on row 200 the orb enemy makes for row 100, the other two for row 200.
  const float target = g.player.y + m.targetRowOffset;
  if (e.y < target) {
    Boundary(m.actions.trackDown);
    e.y = e.y + 1;
    Boundary(m.actions.trackDown);
  }
  if (e.y > target) {
    Boundary(m.actions.trackUp);
    e.y = e.y - 1;
    Boundary(m.actions.trackUp);
  }

  if (e.y == target) {
    Boundary(m.actions.atTarget);
    // Off the target row the projectile is neither moved nor drawn and keeps its place. Launching
    // comes before Fly, so a new projectile is already flown in its launch frame.
    if (p.inFlight != 1) Launch(m, e, p);
    Fly(m, p, g.player);
    DrawProjectile(m, p);
  }
  DrawCross(m, e);
}

}  // namespace

void ApplyProjectileDamage(GameState& g) {
  if (g.shield == 1) {
    Boundary(kDamageActions.shielded);
    return;
  }
  for (const Member& m : kMembers) {
    const Projectile& p = (g.*m.enemy).projectile;
    Boundary(m.damageActions.looked);
    // The loop goes on after a hit, so all three projectiles on the player cost 3 + 5 + 8 = 16 hp
    // in one pass.
    if (g.player.x == p.x && g.player.y == p.y) {
      Boundary(m.damageActions.hit);
      g.player.hp = g.player.hp - m.damage;
      Boundary(m.damageActions.hpLost);
    }
  }
}

void UpdateEnemies(GameState& g) {
  for (const Member& m : kMembers) {
    UpdateEnemy(g, m);
    Boundary(m.actions.turnDone);
  }
}

}  // namespace game
