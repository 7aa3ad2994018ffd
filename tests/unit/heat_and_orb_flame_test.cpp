#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "game/heat_and_orb.h"
#include "support/test_runtime.h"

namespace {

using game::Hot;
using game::Plain;
using game::Slippery;

// Every platform far below the flame unless a test places one under it.
class FlameHeatTest : public ::testing::Test {
 protected:
  FlameHeatTest() {
    for (game::Platform& p : g.platforms) p = {340, 0, 0, 600, Plain};
    g.flameEnemy.projectile = {100, 50, 0};
  }
  // A platform on whose standing row the flame lies.
  void UnderFlame(int index, float kind) { g.platforms[index] = {62, 90, 20, 110, kind}; }

  // Frames (from 1) in which the platform's kind changed.
  std::vector<int> KindChanges(int index, int frames) {
    std::vector<int> changes;
    for (int frame = 1; frame <= frames; ++frame) {
      const float before = g.platforms[index].kind;
      game::ApplyFlameHeat(g);
      if (g.platforms[index].kind != before) changes.push_back(frame);
    }
    return changes;
  }

  testing_support::TestRuntime runtime;
  game::GameState g;
};

TEST_F(FlameHeatTest, SlipperyTurnsPlainAtThe201stMatchAndHotAtThe402nd) {
  UnderFlame(6, Slippery);
  EXPECT_EQ(KindChanges(6, 200), std::vector<int>{});
  EXPECT_EQ(g.flameDwell, 200);
  EXPECT_EQ(KindChanges(6, 1), std::vector<int>{1});
  EXPECT_EQ(g.platforms[6].kind, Plain);
  EXPECT_EQ(g.flameDwell, 0);
  EXPECT_EQ(KindChanges(6, 201), std::vector<int>{201});
  EXPECT_EQ(g.platforms[6].kind, Hot);
  // Hot stays hot; the count still runs up and starts again.
  EXPECT_EQ(KindChanges(6, 201), std::vector<int>{});
  EXPECT_EQ(g.flameDwell, 0);
}

TEST_F(FlameHeatTest, StartPlatformTurnsStraightHotAtThe201stMatch) {
  UnderFlame(0, Plain);
  EXPECT_EQ(KindChanges(0, 201), std::vector<int>{201});
  EXPECT_EQ(g.platforms[0].kind, Hot);
  EXPECT_EQ(g.flameDwell, 0);
}

// One count for all platforms, also across levels: A left at 150, B steps up
// on its 51st match.
TEST_F(FlameHeatTest, CountIsSharedBetweenPlatforms) {
  g.flameDwell = 150;
  UnderFlame(2, Plain);
  EXPECT_EQ(KindChanges(2, 51), std::vector<int>{51});
  EXPECT_EQ(g.platforms[2].kind, Hot);
}

TEST_F(FlameHeatTest, TimeOnAHotPlatformAdvancesTheCount) {
  UnderFlame(4, Hot);
  EXPECT_EQ(KindChanges(4, 150), std::vector<int>{});
  EXPECT_EQ(g.flameDwell, 150);
}

TEST_F(FlameHeatTest, FlameOffTheStandingRowOrSpanCountsNothing) {
  UnderFlame(3, Slippery);
  for (float dy : {-1.0f, 1.0f}) {
    g.flameEnemy.projectile = {100, 50 + dy, 0};
    game::ApplyFlameHeat(g);
  }
  for (float x : {89.0f, 111.0f}) {
    g.flameEnemy.projectile = {x, 50, 0};
    game::ApplyFlameHeat(g);
  }
  EXPECT_EQ(g.flameDwell, 0);
  for (float x : {90.0f, 110.0f}) {  // both ends belong to the platform
    g.flameEnemy.projectile = {x, 50, 0};
    game::ApplyFlameHeat(g);
  }
  EXPECT_EQ(g.flameDwell, 2);
}

struct TwoPlatformCase {
  const char* name;
  int first, second;  // first is tested first: the higher number, the start platform last
  float dwellBefore;
  float firstKind, secondKind;  // after the Frame
  float dwellAfter;
};

class FlameOnTwoPlatformsTest : public FlameHeatTest, public ::testing::WithParamInterface<TwoPlatformCase> {};

const TwoPlatformCase kTwoPlatformCases[] = {
    {"count200_higherNumberChanges", 9, 4, 200, Plain, Slippery, 1},
    {"count199_lowerNumberChanges", 9, 4, 199, Slippery, Plain, 0},
    {"count200_randomBeforeStart", 5, 0, 200, Plain, Plain, 1},
    {"count199_startPlatformLast", 5, 0, 199, Slippery, Hot, 0},
};

TEST_P(FlameOnTwoPlatformsTest, ChangeGoesToTheMatchThatPassesTheLimit) {
  const TwoPlatformCase& c = GetParam();
  UnderFlame(c.first, Slippery);
  UnderFlame(c.second, c.second == 0 ? Plain : Slippery);
  g.flameDwell = c.dwellBefore;
  game::ApplyFlameHeat(g);
  EXPECT_EQ(g.platforms[c.first].kind, c.firstKind);
  EXPECT_EQ(g.platforms[c.second].kind, c.secondKind);
  EXPECT_EQ(g.flameDwell, c.dwellAfter);
}

std::string CaseName(const ::testing::TestParamInfo<TwoPlatformCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Order, FlameOnTwoPlatformsTest, ::testing::ValuesIn(kTwoPlatformCases), CaseName);

// Before the first launch the flame rests at (0, 0).
TEST_F(FlameHeatTest, UnlaunchedFlameLiesOnAPlatformAtRow12FromColumn0) {
  g.flameEnemy.projectile = {0, 0, 0};
  g.platforms[8] = {12, 0, 40, 40, Slippery};
  game::ApplyFlameHeat(g);
  EXPECT_EQ(g.flameDwell, 1);
}

}  // namespace
