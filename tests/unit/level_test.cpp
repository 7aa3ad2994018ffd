/*
 * Checks how a random fraction becomes a whole number, and what building a level writes or leaves
 * alone. The conversion tests need no runtime, while the others share a fixture whose fake clock
 * seeds the draws. The last test chains a fall, a new level and the movement rules, so it depends
 * on the built layout as well as on the rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/game_state.h"
#include "game/level.h"
#include "game/player_rules.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;
using game::Platform;

constexpr float kOneStep = 1.0f / 16777216.0f;  // 2^-24, the generator's resolution

TEST(WholeOfScaledFractionTest, ProductIsRoundedToFloatBeforeTheFloor) {
  // The largest multiple of 2^-24 below 19/300: the exact product is
  // 18.99999976..., which float rounds up to 19.
  const float justBelow = 1062557.0f * kOneStep;
  // Compared in double, because a float product would already be 19 and the precondition would
  // fail.
  ASSERT_LT(static_cast<double>(justBelow) * 300.0, 19.0);
  EXPECT_EQ(game::WholeOfScaledFraction(justBelow, 300), 19);
}

// The product k - k/2^24 must not round up to k, or the result would leave its range. For 300 it
// is about 0.0000179 below, more than half the float spacing of 0.0000305 there, so it stays under
// 300 and floors to 299.
TEST(WholeOfScaledFractionTest, LargestFractionGivesTheTopValueForEveryRangeUsed) {
  const float largest = 1.0f - kOneStep;
  for (float k : {2.0f, 200.0f, 300.0f, 500.0f, 600.0f, 800.0f, 1000.0f, 7000.0f}) {
    EXPECT_EQ(game::WholeOfScaledFraction(largest, k), k - 1) << "k " << k;
    EXPECT_EQ(game::WholeOfScaledFraction(0, k), 0) << "k " << k;
  }
}

class BuildLevelTest : public ::testing::Test {
 protected:
  testing_support::TestRuntime runtime;
  GameState g;
};

TEST_F(BuildLevelTest, CountsTheLevelAndPutsTheStartPlatformBack) {
  g.levelNumber = 40;
  // Unlike any built platform, x2 is not x1 + length here, so leftovers would show.
  g.platforms[0] = {30, 7, 0, 8, game::Hot};
  game::BuildLevel(g);
  // Building only counts on; the return from 41 to 1 happens in game::UpdateBoots.
  EXPECT_EQ(g.levelNumber, 41);
  const Platform& start = g.platforms[0];
  EXPECT_EQ(start.y, 21);
  EXPECT_EQ(start.x1, 150);
  EXPECT_EQ(start.x2, 250);
  EXPECT_EQ(start.kind, 0);  // plain
}

TEST_F(BuildLevelTest, RandomPlatformsStayInTheirRangesAndEndAtX1PlusLength) {
  // From midnight to the last millisecond of the day.
  for (std::int64_t ms : {0, 1234567, 43200000, 86399999}) {
    runtime.host.millisSinceMidnight = ms;
    game::BuildLevel(g);
    for (int i = 1; i < game::kPlatformCount; ++i) {
      const Platform& p = g.platforms[i];
      EXPECT_TRUE(p.y >= 0 && p.y < 300 && std::floor(p.y) == p.y) << i;
      EXPECT_TRUE(p.x1 >= 0 && p.x1 < 500 && std::floor(p.x1) == p.x1) << i;
      EXPECT_TRUE(p.length >= 0 && p.length < 300 && std::floor(p.length) == p.length) << i;
      EXPECT_TRUE(p.kind == 0 || p.kind == 1) << i;  // plain or slippery, never hot
      EXPECT_EQ(p.x2, p.x1 + p.length) << i;
    }
  }
}

TEST_F(BuildLevelTest, KeepsThePlayerAndEnemiesAsTheyAre) {
  g.player = {200, 1, 8000, 5, 0, 2, 4, 5};
  g.orbEnemy.state = 1;
  g.orbEnemy.y = 1;
  g.flameEnemy.state = 37;
  g.flameEnemy.y = 150;
  game::BuildLevel(g);
  EXPECT_EQ(g.player.x, 200);
  EXPECT_EQ(g.player.y, 1);
  EXPECT_EQ(g.player.hp, 8000);
  EXPECT_EQ(g.player.slideDirection, 2);
  EXPECT_EQ(g.player.slideSteps, 4);
  EXPECT_EQ(g.player.heatTicks, 5);
  EXPECT_EQ(g.orbEnemy.y, 1);
  EXPECT_EQ(g.flameEnemy.y, 150);
}

// After a fall the player re-enters at row 1 in its column and drops onto the
// new start platform, as no random platform of this layout catches it first.
TEST_F(BuildLevelTest, AfterAFallThePlayerDropsOntoTheNewStartPlatform) {
  g.player = {200, 313, 9000, 0, 0, 0, 0, 0};
  game::BuildLevel(g);
  ASSERT_TRUE(game::CheckFall(g));
  game::BuildLevel(g);
  EXPECT_EQ(g.levelNumber, 2);
  // Falls one row a frame from row 1, reaches 9 in frame 8 and must rest there in frames 9 and 10.
  // Row 9 is 12 above the platform's row 21.
  for (int frame = 1; frame <= 10; ++frame) {
    game::ApplyGravity(g);
    game::ClearGroundOutsideSpans(g);
    game::ApplyStandingRules(g);
    game::WrapPlayer(g);
    ASSERT_FALSE(game::CheckFall(g));
    EXPECT_EQ(g.player.y, std::min(1 + frame, 9)) << "frame " << frame;
  }
  EXPECT_EQ(g.player.onGround, 1);
  EXPECT_EQ(g.player.x, 200);
}

}  // namespace
