#include "shot_fixture.h"

namespace {

using shot_testing::ShotFixture;

class ShotAcidTest : public ShotFixture {};

TEST_F(ShotAcidTest, ToggleSwitchesOnlyWhileAcidIsAvailable) {
  struct Case {
    float available, acid, modeBefore, modeAfter;
    bool switched;
  };
  const Case cases[] = {
      {1, 10, 0, 1, true}, {1, 10, 1, 0, true},  {1, 0, 0, 1, true},  // the count is not looked at
      {1, -3, 0, 1, true}, {0, 10, 0, 0, false}, {0, 10, 1, 0, false},
  };
  for (const Case& c : cases) {
    g.acidAvailable = c.available;
    g.acid = c.acid;
    g.acidMode = c.modeBefore;
    EXPECT_EQ(game::ToggleAcidMode(g), c.switched);
    EXPECT_EQ(g.acidMode, c.modeAfter) << "available " << c.available << " mode " << c.modeBefore;
    EXPECT_EQ(g.acid, c.acid);
  }
}

TEST_F(ShotAcidTest, TwoPressesInOnePollLoopLeaveTheModeAsItWas) {
  g.acidAvailable = 1;
  Press('s');
  Press('s');
  EXPECT_EQ(g.acidMode, 0.0f);
}

TEST_F(ShotAcidTest, EachShotInAcidModeCostsOneAcidWithoutLowerBound) {
  g.acidAvailable = 1;
  g.acidMode = 1;
  g.acid = 1;
  Press('a');
  Press('w');
  EXPECT_EQ(g.acid, -1.0f);

  RunShotSteps();
  EXPECT_EQ(g.acidAvailable, 1.0f) << "only exactly 0 exhausts the acid";
  EXPECT_EQ(g.acidMode, 1.0f);
  Press('d');
  EXPECT_EQ(g.acid, -2.0f);
}

// The Frame runs the exhaustion test before the shot and clears the mode only
// after it, so the last acid shot acts as acid for one more Frame.
TEST_F(ShotAcidTest, LastAcidShotStaysAcidForOneFrame) {
  Place(g.pelletEnemy, 100, 50, 3);
  Place(g.flameEnemy, 100, 49, 3);  // its square ends one row higher
  g.acidAvailable = 1;
  g.acidMode = 1;
  g.acid = 1;
  Fire(game::Up, 100, 56);  // rows 60, 59, ... on their column
  EXPECT_EQ(g.acid, 0.0f);

  RunShotSteps();
  EXPECT_EQ(g.acidAvailable, 0.0f);
  EXPECT_EQ(g.acidMode, 0.0f);
  EXPECT_EQ(g.pelletEnemy.burning, 1.0f) << "row 60 lies in the pellet's square only";
  EXPECT_EQ(g.pelletEnemy.health, 3.0f);

  RunShotSteps();
  EXPECT_EQ(g.flameEnemy.burning, 0.0f);
  EXPECT_EQ(g.flameEnemy.health, 2.0f) << "from the next Frame a normal hit";
}

TEST_F(ShotAcidTest, PickupBetweenTheChecksKeepsTheMode) {
  g.acidAvailable = 1;
  g.acidMode = 1;
  g.acid = 0;
  game::CheckAcidExhausted(g);
  EXPECT_EQ(g.acidAvailable, 0.0f);
  // The acid pickup falls between the two checks.
  g.acidAvailable = 1;
  g.acid = 10;
  game::ClearAcidModeWithoutAcid(g);
  EXPECT_EQ(g.acidMode, 1.0f);
}

}  // namespace
