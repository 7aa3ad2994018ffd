/*
 * Drives the acid burn step by step and checks its timer, its damage and the kills it counts. An
 * enemy takes burn damage only if it is marked as burning and the shared burnActive flag is set;
 * one burnTimer serves all three enemies. Each 150th step takes 0.25 health from the marked ones
 * and then counts as killed whichever enemy it finds without health, marked or not. Such a death
 * also stops the burn for everyone. Tests that need only the burn call ApplyBurn directly, while
 * those with a shot run the fixture's whole sequence.
 */
#include "shot_fixture.h"

namespace {

using game::Enemy;
using game::GameState;
using shot_testing::ShotFixture;

constexpr int kBurnPeriod = 150;

class ShotBurnTest : public ShotFixture {
 protected:
  // All three on the field at full health, so no tick finds an enemy below 0.1.
  void PlaceAllThree() {
    Place(g.pelletEnemy, 100, 50, 3);
    Place(g.flameEnemy, 200, 50, 3);
    Place(g.orbEnemy, 300, 50, 5);
  }
  // Sets by hand the two marks an acid hit would leave, and leaves burnTimer alone, so a test can
  // choose how far the burn has already run.
  void StartBurn(Enemy& e) {
    e.burning = 1;
    g.burnActive = 1;
  }
};

TEST_F(ShotBurnTest, TimerTicksEvery150FramesAndOnlyBurningEnemiesLoseHealth) {
  PlaceAllThree();
  StartBurn(g.flameEnemy);
  for (int frame = 1; frame < kBurnPeriod; ++frame) game::ApplyBurn(g);
  EXPECT_EQ(g.burnTimer, 149.0f);
  EXPECT_EQ(g.flameEnemy.health, 3.0f);

  game::ApplyBurn(g);
  EXPECT_EQ(g.burnTimer, 0.0f);
  EXPECT_EQ(g.burnTick, 0.0f) << "the tick flag never outlives the step";
  EXPECT_EQ(g.flameEnemy.health, 2.75f);
  EXPECT_EQ(g.pelletEnemy.health, 3.0f);
  EXPECT_EQ(g.orbEnemy.health, 5.0f);
  EXPECT_EQ(g.burnActive, 1.0f);
}

TEST_F(ShotBurnTest, BurnDeathComesAtTheTickThatTakesHealthToZero) {
  struct Case {
    const char* name;
    Enemy GameState::*enemy;
    int tick;
  };
  const Case cases[] = {
      {"pellet", &GameState::pelletEnemy, 12},
      {"flame", &GameState::flameEnemy, 12},
      {"orb", &GameState::orbEnemy, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    PlaceAllThree();
    Enemy& enemy = g.*c.enemy;
    StartBurn(enemy);
    // Stops one step short of the last tick: for the pellet 1799 steps hold 11 ticks, and 3 - 11 *
    // 0.25 = 0.25. Quarters are exact in a float, so the comparisons can be exact too.
    for (int frame = 1; frame < c.tick * kBurnPeriod; ++frame) game::ApplyBurn(g);
    EXPECT_EQ(enemy.health, 0.25f);
    EXPECT_EQ(g.kills, 0.0f);

    game::ApplyBurn(g);
    EXPECT_EQ(enemy.health, 0.0f);
    EXPECT_EQ(g.kills, 1.0f);
    EXPECT_EQ(enemy.state, 0.0f);
    EXPECT_EQ(enemy.burning, 0.0f);
    EXPECT_EQ(g.burnActive, 0.0f);

    for (int frame = 0; frame < 3 * kBurnPeriod; ++frame) game::ApplyBurn(g);
    EXPECT_EQ(g.burnTimer, 0.0f) << "a stopped burn does not count";
    EXPECT_EQ(g.kills, 1.0f);
  }
}

TEST_F(ShotBurnTest, AcidHitWithTwoEnemiesAbsentCountsThemAtTheFirstTick) {
  Place(g.pelletEnemy, 100, 50, 3);
  // The flame and orb enemies have never appeared: health 0.
  g.acidAvailable = 1;
  g.acidMode = 1;
  g.acid = 5;
  Fire(game::Right, 99, 50);
  RunShotSteps();
  ASSERT_EQ(g.pelletEnemy.burning, 1.0f);

  // The hit above came after that Frame's burn step, so the timer is still 0 here and the tick
  // needs a full 150 further steps.
  RunShotSteps(kBurnPeriod - 1);
  EXPECT_EQ(g.kills, 0.0f);
  RunShotSteps();
  EXPECT_EQ(g.pelletEnemy.health, 2.75f);
  EXPECT_EQ(g.pelletEnemy.state, 1.0f);
  EXPECT_EQ(g.kills, 2.0f);
  EXPECT_EQ(g.burnActive, 0.0f);
  EXPECT_EQ(g.pelletEnemy.burning, 1.0f) << "the survivor stays marked";
}

TEST_F(ShotBurnTest, BurnTickCanCarryKillsPast180) {
  Place(g.pelletEnemy, 100, 50, 3);
  StartBurn(g.pelletEnemy);
  g.kills = 179;
  // One step before the tick. Flame and orb still have health 0 from the reset, so the tick counts
  // both: 179 + 2 = 181, and 180 is never seen.
  g.burnTimer = kBurnPeriod - 1;
  game::ApplyBurn(g);
  EXPECT_EQ(g.kills, 181.0f);
}

// A normal kill leaves the burning mark, so the next tick still finds the
// enemy: a new one that came in meanwhile burns, an absent one dies again.
TEST_F(ShotBurnTest, EnemyKilledByAShotWhileBurningIsStillFoundByTheNextTick) {
  struct Case {
    const char* what;
    bool comesBack;
    float health, kills, burning, burnActive;
  };
  const Case cases[] = {
      {"a new one on the field burns", true, 2.75f, 1, 1, 1},
      {"still absent it dies again", false, -0.25f, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetState();
    PlaceAllThree();
    // A single normal hit is enough to kill, while the timer at 100 keeps the tick well away from
    // that Frame.
    g.pelletEnemy.health = 1;
    StartBurn(g.pelletEnemy);
    g.burnTimer = 100;
    Fire(game::Right, 99, 50);
    RunShotSteps();
    ASSERT_EQ(g.kills, 1.0f);
    ASSERT_EQ(g.pelletEnemy.state, 0.0f);
    if (c.comesBack) Place(g.pelletEnemy, 100, 50, 3);  // as its set-up gives it

    // The Frame with the shot moved the timer to 101, so these 49 steps end exactly on the tick.
    for (int frame = 101; frame < kBurnPeriod; ++frame) game::ApplyBurn(g);
    EXPECT_EQ(g.pelletEnemy.health, c.health);
    EXPECT_EQ(g.kills, c.kills);
    EXPECT_EQ(g.pelletEnemy.burning, c.burning);
    EXPECT_EQ(g.burnActive, c.burnActive);
    EXPECT_EQ(g.flameEnemy.health, 3.0f) << "not marked, so untouched";
  }
}

TEST_F(ShotBurnTest, AcidHitDuringARunningBurnDoesNotRestartTheTimer) {
  PlaceAllThree();
  StartBurn(g.pelletEnemy);
  g.burnTimer = 100;
  g.acidAvailable = 1;
  g.acidMode = 1;
  g.acid = 5;
  Fire(game::Right, 199, 50);  // onto the flame enemy's column
  RunShotSteps();
  EXPECT_EQ(g.flameEnemy.burning, 1.0f);
  EXPECT_EQ(g.burnTimer, 101.0f);
}

}  // namespace
