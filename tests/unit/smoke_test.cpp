#include <gtest/gtest.h>

#include "game/game_state.h"

TEST(GameStateTest, EverythingStartsAtZero) {
  game::GameState g;
  EXPECT_EQ(g.player.hp, 0.0f);
  EXPECT_TRUE(g.keyString.empty());
}
