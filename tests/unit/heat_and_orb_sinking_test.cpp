#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "game/heat_and_orb.h"
#include "game/player_rules.h"
#include "support/test_runtime.h"

namespace {

using game::Plain;

// Every platform far below the orb unless a test places one under it.
class OrbSinkingTest : public ::testing::Test {
 protected:
  OrbSinkingTest() {
    for (game::Platform& p : g.platforms) p = {340, 0, 0, 600, Plain};
    g.orbEnemy.projectile = {100, 50, 1};
  }
  void UnderOrb(int index) { g.platforms[index] = {62, 90, 20, 110, Plain}; }

  testing_support::TestRuntime runtime;
  game::GameState g;
};

// With the orb following the platform down, presses come on the 1st, 51st
// and 101st match.
TEST_F(OrbSinkingTest, PressesOnThe1stAnd51stMatch) {
  UnderOrb(11);
  std::vector<int> presses;
  for (int match = 1; match <= 101; ++match) {
    const float before = g.platforms[11].y;
    game::ApplyOrbSinking(g);
    if (g.platforms[11].y != before) presses.push_back(match);
    g.orbEnemy.projectile.y = g.platforms[11].y - 12;
  }
  EXPECT_EQ(presses, (std::vector<int>{1, 51, 101}));
  EXPECT_EQ(g.platforms[11].y, 65);
  EXPECT_EQ(g.orbPressed, 1);
  EXPECT_EQ(g.orbDwell, 1);
}

TEST_F(OrbSinkingTest, AStillOrbPressesOnceAndThenNoLongerLiesOnThePlatform) {
  UnderOrb(3);
  for (int frame = 0; frame < 60; ++frame) game::ApplyOrbSinking(g);
  EXPECT_EQ(g.platforms[3].y, 63);
  EXPECT_EQ(g.orbDwell, 1);
}

TEST_F(OrbSinkingTest, DwellAt49WithTwoPlatformsReleasesOnTheFirstAndPressesTheSecond) {
  UnderOrb(9);
  UnderOrb(4);
  g.orbPressed = 1;
  g.orbDwell = 49;
  game::ApplyOrbSinking(g);
  EXPECT_EQ(g.platforms[9].y, 62);
  EXPECT_EQ(g.platforms[4].y, 63);
  EXPECT_EQ(g.orbPressed, 1);
  EXPECT_EQ(g.orbDwell, 1);
}

TEST_F(OrbSinkingTest, StartPlatformIsNeitherPressedNorCounted) {
  g.platforms[0] = {21, 150, 0, 250, Plain};
  g.orbEnemy.projectile = {200, 9, 0};
  game::ApplyOrbSinking(g);
  EXPECT_EQ(g.platforms[0].y, 21);
  EXPECT_EQ(g.orbPressed, 0);
  EXPECT_EQ(g.orbDwell, 0);
}

// The figure follows a sinking platform one Frame late: it hangs for a Frame,
// loses the ground, then gravity brings it back.
TEST_F(OrbSinkingTest, PlayerOnAPressedPlatformComesDownOntoItAgain) {
  UnderOrb(7);
  g.platforms[13] = {340, 400, 0, 400, Plain};  // x outside some span
  g.player = {100, 50, 9000, 7, 1, 0, 0, 0};
  game::ApplyOrbSinking(g);
  ASSERT_EQ(g.platforms[7].y, 63);
  g.orbEnemy.projectile = {0, 0, 0};  // away, so it presses no more

  auto platformSteps = [&] {
    game::ApplyGravity(g);
    game::ClearGroundOutsideSpans(g);
    game::ApplyStandingRules(g);
  };
  platformSteps();
  EXPECT_EQ(g.player.y, 50);
  EXPECT_EQ(g.player.onGround, 0);
  platformSteps();
  EXPECT_EQ(g.player.y, 51);
  EXPECT_EQ(g.player.onGround, 1);
}

TEST_F(OrbSinkingTest, PressedPlatformLeavesTheFlamesRow) {
  UnderOrb(5);
  g.flameEnemy.projectile = {100, 50, 0};
  game::ApplyOrbSinking(g);
  game::ApplyFlameHeat(g);
  EXPECT_EQ(g.flameDwell, 0);
}

}  // namespace
