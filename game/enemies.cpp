/*
 * Runs the three enemies and their projectiles with one set of rules and a table, kMembers, of
 * what differs between them. In UpdateEnemies each enemy takes a turn: it rolls until it becomes
 * active, moves towards its target row, and on that row launches, flies and draws its projectile.
 * ApplyProjectileDamage compares the positions those turns left in GameState with the player's.
 * Positions are whole numbers held in floats, which is what lets the rules compare them with ==.
 */
#include "game/enemies.h"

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
  // A pointer to member, so the constant table can serve whichever GameState is passed in, as
  // g.*m.enemy.
  Enemy GameState::*enemy;
  // The roll gives a whole number from 0 to spawnRange - 1 and only 1 activates the enemy, so a
  // larger range makes it rarer.
  float spawnRange;
  float health;
  float targetRowOffset;  // from the player's row
  bool homesInRow;        // the projectile follows the player's row, not just its column
  Shape shape;
  int crossColour;
  float damage;
  int damageAction;
  int action;  // first action number of the member's turn in the enemy step
};

constexpr Member kMembers[] = {
    {&GameState::pelletEnemy, 200, 3, 0, false, Shape::Pixel, 14, 3, 510, 1300},
    {&GameState::flameEnemy, 1000, 3, 0, false, Shape::FlameLines, 4, 5, 520, 1330},
    {&GameState::orbEnemy, 800, 5, -100, true, Shape::Circle, 5, 8, 530, 1360},
};

// Action numbers within a member's turn, added to Member::action.
enum TurnAction {
  kRolling = 1,
  kRolled = 2,
  kSettingUp = 3,
  kSetHealth = 4,
  kSetColumn = 5,
  kSetInitialised = 6,
  kTrackedDown = 7,
  kTrackedUp = 8,
  kAtTarget = 9,
  kLaunching = 10,
  kLaunchedX = 11,
  kLaunchedY = 12,
  kLaunched = 13,
  kFlewUp = 14,
  kFlewDown = 15,
  kFlewLeft = 16,
  kFlewRight = 17,
  kCameToRest = 18,
  kDrewProjectile = 19,  // one more per line of the flame, up to 23
  kDrewCross = 24,       // and 25
  kTurnDone = 26,
};

struct Segment {
  float x1, y1, x2, y2;
};

// For the flame enemy these five lines use action numbers 1349 to 1353. A sixth would take 1354,
// which belongs to the cross.
constexpr Segment kFlameLines[] = {
    {0, 0, 3, 10}, {2, 1, 5, 10}, {3, 1, 7, 10}, {8, 0, 5, 10}, {12, 1, 2, 10},
};

void DrawProjectile(const Member& m, const Projectile& p) {
  const int action = m.action + kDrewProjectile;
  switch (m.shape) {
    case Shape::Pixel:
      SetPixel(p.x, p.y);
      Boundary(action);
      break;
    case Shape::FlameLines: {
      int n = 0;
      for (const Segment& s : kFlameLines) {
        DrawLine(p.x + s.x1, p.y + s.y1, p.x + s.x2, p.y + s.y2, kFlameColour);
        Boundary(action + n++);
      }
      break;
    }
    case Shape::Circle:
      DrawCircle(p.x, p.y, kOrbRadius, kOrbColour);
      Boundary(action);
      break;
  }
}

void DrawCross(const Member& m, const Enemy& e) {
  DrawLine(e.x, e.y, e.x + kCrossSize, e.y + kCrossSize, m.crossColour);
  Boundary(m.action + kDrewCross);
  DrawLine(e.x, e.y + kCrossSize, e.x + kCrossSize, e.y, m.crossColour);
  Boundary(m.action + kDrewCross + 1);
}

// One pixel towards `target`: the two tests are separate, so at most one acts.
void StepTowards(float& value, float target, int lessAction, int moreAction) {
  // Relies on whole numbers: 5 towards 4 becomes 4 and stops, but 4.5 would go to 3.5 here and
  // back to 4.5 below, and never arrive.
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

void Fly(const Member& m, Projectile& p, const Player& player) {
  if (m.homesInRow) StepTowards(p.y, player.y, m.action + kFlewUp, m.action + kFlewDown);
  StepTowards(p.x, player.x, m.action + kFlewLeft, m.action + kFlewRight);
  // A projectile that does not home keeps its launch row and stops at the player's column, even if
  // the player is on another row by then.
  const bool atRow = !m.homesInRow || p.y == player.y;
  if (atRow && p.x == player.x) {
    Boundary(m.action + kCameToRest);
    // Only the flag is cleared. The position stays for the damage test, and the enemy's next turn
    // on its target row launches again.
    p.inFlight = 0;
    Boundary(m.action + kCameToRest);
  }
}

void Launch(const Member& m, const Enemy& e, Projectile& p) {
  Boundary(m.action + kLaunching);
  p.x = e.x;
  Boundary(m.action + kLaunchedX);
  p.y = e.y;
  Boundary(m.action + kLaunchedY);
  p.inFlight = 1;
  Boundary(m.action + kLaunched);
}

// Sets no row: the enemy starts from the y it already has and walks to its target from there.
void SetUp(const Member& m, Enemy& e) {
  Boundary(m.action + kSettingUp);
  e.health = m.health;
  Boundary(m.action + kSetHealth);
  e.x = RandomWhole(kColumnRange);
  Boundary(m.action + kSetColumn);
  e.initialised = 1;
  Boundary(m.action + kSetInitialised);
}

void UpdateEnemy(GameState& g, const Member& m) {
  Enemy& e = g.*m.enemy;
  Projectile& p = e.projectile;
  // state holds the latest roll, so any value but 1 leads to a new roll on the next turn.
  if (e.state != kActive) {
    Boundary(m.action + kRolling);
    e.state = RandomWhole(m.spawnRange);
    Boundary(m.action + kRolled);
  }
  // Tests the field again after the roll, so an enemy that has just rolled 1 is set up and acts in
  // this same turn.
  if (e.state != kActive) return;
  if (e.initialised != 1) SetUp(m, e);

  const float target = g.player.y + m.targetRowOffset;
  if (e.y < target) {
    Boundary(m.action + kTrackedDown);
    e.y = e.y + 1;
    Boundary(m.action + kTrackedDown);
  }
  if (e.y > target) {
    Boundary(m.action + kTrackedUp);
    e.y = e.y - 1;
    Boundary(m.action + kTrackedUp);
  }

  // Sees the row after the step above, so an enemy one row off can launch in the same turn. Away
  // from the target row its projectile neither moves nor is drawn.
  if (e.y == target) {
    Boundary(m.action + kAtTarget);
    if (p.inFlight != 1) Launch(m, e, p);
    // Also runs right after a launch, so a new projectile is first drawn one pixel on its way,
    // unless it is already level with the player.
    Fly(m, p, g.player);
    DrawProjectile(m, p);
  }
  DrawCross(m, e);
}

}  // namespace

void ApplyProjectileDamage(GameState& g) {
  // An active shield skips all three projectiles at once.
  if (g.shield == 1) {
    Boundary(501);
    return;
  }
  for (const Member& m : kMembers) {
    const Projectile& p = (g.*m.enemy).projectile;
    Boundary(m.damageAction);
    // inFlight is not tested, so a projectile at rest on the player still hits. Hits add up: all
    // three on one spot cost 3 + 5 + 8 = 16 hp.
    if (g.player.x == p.x && g.player.y == p.y) {
      Boundary(m.damageAction + 1);
      g.player.hp = g.player.hp - m.damage;
      Boundary(m.damageAction + 2);
    }
  }
}

void UpdateEnemies(GameState& g) {
  for (const Member& m : kMembers) {
    UpdateEnemy(g, m);
    // Placed here and not in UpdateEnemy, which returns early for an inactive enemy, so the turn's
    // last number is passed either way.
    Boundary(m.action + kTurnDone);
  }
}

}  // namespace game
