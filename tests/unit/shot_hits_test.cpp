/*
 * Checks which positions of a shot hit an enemy and what a hit does. The pellet and flame enemies
 * are hit on the left column of their square, the orb enemy on its top row. A normal hit takes 1
 * health and counts a kill when none is left; an acid hit only marks the enemy and starts the
 * burn. The hit test ignores whether the enemy is on the field, and a hit does not stop the shot,
 * so one shot can score on the same enemy Frame after Frame.
 */
#include "shot_fixture.h"

namespace {

using game::Enemy;
using game::GameState;
using shot_testing::ShotFixture;

class ShotHitsTest : public ShotFixture {};

// The enemy is named by a member pointer, so a table entry stays usable when ResetState replaces
// the contents of the state.
struct EnemyCase {
  const char* name;
  Enemy GameState::*enemy;
  float fullHealth;
};
const EnemyCase kEnemyCases[] = {
    {"pellet", &GameState::pelletEnemy, 3},
    {"flame", &GameState::flameEnemy, 3},
    {"orb", &GameState::orbEnemy, 5},
};

// Puts the shot so that this Frame's move brings it to (x, y).
void ShotArrivesAt(game::Shot& shot, float x, float y) { shot = {1, static_cast<float>(game::Right), x - 1, y}; }

TEST_F(ShotHitsTest, HitBoxesAreTheLeftColumnOrTheTopRow) {
  struct Case {
    float x, y;
    bool columnHit, rowHit;
  };
  // Enemy square at (100, 50): columns 100 to 110, rows 50 to 60.
  const Case cases[] = {
      {100, 50, true, true},   {100, 60, true, false},  {100, 49, false, false},
      {100, 61, false, false}, {110, 50, false, true},  {111, 50, false, false},
      {99, 50, false, false},  {101, 55, false, false}, {105, 49, false, false},
  };
  for (const EnemyCase& e : kEnemyCases) {
    const bool leftColumnEnemy = e.enemy != &GameState::orbEnemy;
    for (const Case& c : cases) {
      // Placed anew for each position, because a hit lowers the health. Starting from 5, one hit
      // leaves 4 and kills nobody, so exactly 4 means exactly one hit.
      Place(g.*e.enemy, 100, 50, 5);
      ShotArrivesAt(g.shot, c.x, c.y);
      game::UpdateShot(g);
      const bool hit = (g.*e.enemy).health == 4;
      EXPECT_EQ(hit, leftColumnEnemy ? c.columnHit : c.rowHit) << e.name << " shot at (" << c.x << ", " << c.y << ")";
    }
  }
}

// A vertical shot runs down the pellet or flame enemy's left column; a
// horizontal one along the orb enemy's top row: one hit per Frame.
TEST_F(ShotHitsTest, NormalHitsKillAtTheEnemysFullHealth) {
  for (const EnemyCase& e : kEnemyCases) {
    SCOPED_TRACE(e.name);
    ResetState();
    Enemy& enemy = g.*e.enemy;
    Place(enemy, 100, 50, e.fullHealth);
    enemy.projectile = {40, 41, 1};
    if (e.enemy == &GameState::orbEnemy) {
      Fire(game::Right, 99, 45);  // row 50, arriving at column 100
    } else {
      Fire(game::Up, 100, 56);  // column 100, arriving at row 60
    }
    const int hitsToKill = static_cast<int>(e.fullHealth);
    // The shot stays on the hit line long enough: the orb's five hits fall on columns 100 to 104,
    // the pellet's three on rows 60 to 58.
    RunShotSteps(hitsToKill - 1);
    EXPECT_EQ(enemy.state, 1.0f);
    EXPECT_EQ(g.kills, 0.0f);

    RunShotSteps();
    EXPECT_EQ(g.kills, 1.0f);
    EXPECT_EQ(enemy.state, 0.0f);
    EXPECT_EQ(enemy.initialised, 0.0f);
    EXPECT_EQ(enemy.health, 0.0f);
    EXPECT_EQ(enemy.x, 100.0f) << "a kill leaves the stored place";
    EXPECT_EQ(enemy.y, 50.0f);
    EXPECT_EQ(enemy.projectile.inFlight, 1.0f) << "and the projectile";
    EXPECT_EQ(g.shot.active, 1.0f) << "a hit does not end the shot";
  }
}

TEST_F(ShotHitsTest, AbsentEnemyCountsAKillInEveryFurtherFrameOnItsColumn) {
  Place(g.pelletEnemy, 100, 50, 3);
  Fire(game::Up, 100, 56);  // rows 60 down to 50 in 11 Frames
  // All 11 steps hit: the third brings health from 3 to 0 and counts the first kill, the other
  // eight count one each and leave 3 - 11 = -8.
  RunShotSteps(11);
  EXPECT_EQ(g.kills, 9.0f) << "the kill at the third hit, then one per Frame";
  EXPECT_EQ(g.pelletEnemy.health, -8.0f);

  RunShotSteps();
  EXPECT_EQ(g.kills, 9.0f) << "row 49 lies above the square";
}

TEST_F(ShotHitsTest, UpShotThroughEnemiesThatNeverAppearedCounts23Kills) {
  // Before any enemy came onto the field all three are stored at (0, 0), health 0.
  for (Enemy* e : {&g.pelletEnemy, &g.flameEnemy, &g.orbEnemy}) *e = Enemy{};
  Fire(game::Up, 0, 20);
  // The shot starts on row 25 and ends on row -11 after 36 steps, so 40 steps cover its whole
  // flight.
  RunShotSteps(40);
  EXPECT_EQ(g.shot.active, 0.0f);
  EXPECT_EQ(g.kills, 23.0f) << "11 each on the left column, 1 on the orb's top row";
}

TEST_F(ShotHitsTest, AcidHitMarksTheEnemyBurningAndDealsNoDamage) {
  Place(g.flameEnemy, 100, 50, 3);
  g.acidAvailable = 1;
  g.acidMode = 1;
  // Acid was 0, so this shot takes it to -1. Only exactly 0 exhausts the acid, so the mode
  // survives both steps.
  Fire(game::Right, 98, 50);
  RunShotSteps(2);
  EXPECT_EQ(g.flameEnemy.burning, 1.0f);
  EXPECT_EQ(g.burnActive, 1.0f);
  EXPECT_EQ(g.flameEnemy.health, 3.0f);
  EXPECT_EQ(g.kills, 0.0f);
}

TEST_F(ShotHitsTest, HitFollowsTheModeAtTheHitNotAtTheFiring) {
  Place(g.pelletEnemy, 100, 50, 3);
  Place(g.flameEnemy, 120, 50, 3);
  g.acidAvailable = 1;
  g.acid = 10;
  Fire(game::Right, 90, 50);  // fired normal
  Press('s');
  // Ten steps bring the shot from column 90 to 100, so the pellet is hit in the last of them, with
  // acid mode on.
  RunShotSteps(10);
  EXPECT_EQ(g.pelletEnemy.burning, 1.0f);
  EXPECT_EQ(g.pelletEnemy.health, 3.0f);

  Press('s');
  // The first of these steps already leaves the pellet's column, and the last reaches the flame
  // enemy on 120. The burn started above stays far from its first tick, so it changes no health
  // here.
  RunShotSteps(20);
  EXPECT_EQ(g.flameEnemy.burning, 0.0f);
  EXPECT_EQ(g.flameEnemy.health, 2.0f);
  EXPECT_EQ(g.acid, 10.0f) << "switching pays or refunds nothing";
}

TEST_F(ShotHitsTest, KilledBurningEnemyKeepsItsMark) {
  Place(g.pelletEnemy, 100, 50, 1);
  // burnActive stays 0, so no burn step interferes and the kill comes from the shot alone.
  g.pelletEnemy.burning = 1;
  Fire(game::Right, 99, 50);
  RunShotSteps();
  EXPECT_EQ(g.kills, 1.0f);
  EXPECT_EQ(g.pelletEnemy.burning, 1.0f);
}

}  // namespace
