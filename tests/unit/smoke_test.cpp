/*
 * Checks that a new GameState starts with no player health and no key, and that creating a
 * TestRuntime makes it the active one.
 */
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "support/test_runtime.h"

TEST(GameStateTest, EverythingStartsAtZero) {
  game::GameState g;
  EXPECT_EQ(g.player.hp, 0.0f);
  EXPECT_TRUE(g.keyString.empty());
}

TEST(TestRuntimeTest, BindsForTheGame) {
  testing_support::TestRuntime t;
  EXPECT_EQ(&game::ActiveRuntime(), &t.rt());
}
