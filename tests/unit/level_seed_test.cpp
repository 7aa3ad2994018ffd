#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/level.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;
using game::Platform;

struct Expected {
  int index;
  Platform p;
};

void ExpectPlatforms(const GameState& g, std::initializer_list<Expected> expected) {
  for (const Expected& e : expected) {
    const Platform& p = g.platforms[e.index];
    EXPECT_EQ(p.y, e.p.y) << "platform " << e.index;
    EXPECT_EQ(p.x1, e.p.x1) << "platform " << e.index;
    EXPECT_EQ(p.length, e.p.length) << "platform " << e.index;
    EXPECT_EQ(p.kind, e.p.kind) << "platform " << e.index;
    EXPECT_EQ(p.x2, e.p.x2) << "platform " << e.index;
  }
}

// The generator at its start state and the clock at midnight fix the layout;
// a second level at the same clock differs, as the low state bits run on.
TEST(LevelSeedTest, ClockAtMidnightGivesTheKnownLayouts) {
  testing_support::TestRuntime runtime;
  runtime.host.millisSinceMidnight = 0;
  GameState g;
  game::BuildLevel(g);
  ExpectPlatforms(g, {{1, {229, 340, 138, 478, game::Slippery}}, {13, {265, 426, 284, 710, game::Slippery}}});
  game::BuildLevel(g);
  ExpectPlatforms(g, {{1, {157, 331, 74, 405, game::Plain}}, {13, {113, 417, 220, 637, game::Plain}}});
}

TEST(LevelSeedTest, EachDrawReseedsFromTheClockAndKeepsTheLowBits) {
  testing_support::TestRuntime runtime;
  // Low bits 98 and this clock make the draw's fraction the largest multiple
  // of 2^-24 below 19/300; rounded to float the product is 19.
  runtime.rt().random.SetState(98);
  runtime.host.millisSinceMidnight = 5993571;
  EXPECT_EQ(game::RandomWhole(300), 19);
  EXPECT_EQ(runtime.rt().random.State(), 1062557u);
}

}  // namespace
