/*
 * Checks that a new GameState starts zeroed, by two sample fields, and that constructing a
 * TestRuntime binds it.
 */
#include <gtest/gtest.h>

#include "game/game_state.h"

TEST(GameStateTest, EverythingStartsAtZero) {
  game::GameState g;
  EXPECT_EQ(g.player.hp, 0.0f);
  EXPECT_TRUE(g.keyString.empty());
}

#include "support/test_runtime.h"

TEST(TestRuntimeTest, BindsForTheGame) {
  testing_support::TestRuntime t;
  EXPECT_EQ(&game::Runtime(), &t.rt());
}
