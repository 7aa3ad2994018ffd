// Whole Frames through the replay tool: projectile damage before gravity, the
// fall's move of the enemies, a platform sinking under the player and the
// flame heating a platform.
#include <gtest/gtest.h>

#include "support/replay_support.h"

namespace {

using testing_support::RunReplay;

// Before any launch all three projectiles rest at (0, 0).
TEST(EnemiesReplayTest, UnshieldedPlayerAtTheOriginLoses16EveryFrame) {
  auto run = RunReplay("clock 1000\nframe\nframe\nframe\n", [](game::GameState& g) {
    g.player.x = 0;
    g.player.y = 0;
    g.flight = 1;  // no gravity, so the player stays on the pixel
  });
  ASSERT_EQ(run.lines.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const auto& s = run.lines[k].state;
    ASSERT_NE(s.pelletEnemy.state, 1) << "an enemy came and moved its projectile";
    ASSERT_NE(s.flameEnemy.state, 1);
    ASSERT_NE(s.orbEnemy.state, 1);
    EXPECT_EQ(s.player.hp, 9000 - 16 * (k + 1)) << "Frame " << k + 1;
  }
}

// The fall Frame has no enemy step; the next Frame's enemies track from row 1
// and their projectiles go on from where they were.
TEST(EnemiesReplayTest, FallPutsActiveEnemiesAtRow1AndKeepsTheProjectiles) {
  auto run = RunReplay("clock 1000\nframe\nframe\n", [](game::GameState& g) {
    g.player.x = 400;
    g.player.y = 312;
    g.player.onGround = 0;
    g.pelletEnemy = {1, 1, 3, 100, 200, 0, {50, 60, 1}};
    g.orbEnemy = {1, 1, 5, 500, 30, 0, {7, 8, 1}};
    g.flameEnemy.y = 77;
    g.flameEnemy.projectile = {9, 10, 1};
  });
  ASSERT_EQ(run.lines.size(), 2u);
  const auto& fell = run.lines[0].state;
  EXPECT_EQ(run.lines[0].end, "fall");
  EXPECT_EQ(fell.player.y, 1);
  EXPECT_EQ(fell.pelletEnemy.y, 1);
  EXPECT_EQ(fell.orbEnemy.y, 1);
  EXPECT_EQ(fell.flameEnemy.y, 77) << "an absent enemy keeps its row";
  EXPECT_EQ(fell.pelletEnemy.projectile.x, 50) << "no enemy step in the fall Frame";

  const auto& next = run.lines[1].state;
  ASSERT_EQ(next.player.y, 2);
  EXPECT_EQ(next.pelletEnemy.y, 2);
  EXPECT_EQ(next.pelletEnemy.projectile.x, 51) << "still in flight: carried on, not launched";
  EXPECT_EQ(next.pelletEnemy.projectile.y, 60);
  EXPECT_EQ(next.orbEnemy.y, 0) << "towards row 2 - 100";
  EXPECT_EQ(next.orbEnemy.projectile.x, 7);
  EXPECT_EQ(next.orbEnemy.projectile.y, 8);
}

// The orb rests on the standing player: it hurts at step 5 and presses the
// platform at step 10; the player hangs a Frame, then comes down onto it.
TEST(EnemiesReplayTest, PlatformSinksUnderAStandingPlayer) {
  auto run = RunReplay("clock 1000\nframe\nframe\nframe\nframe\n", [](game::GameState& g) {
    for (int i = 1; i < game::kPlatformCount; ++i) g.platforms[i] = {299, 0, 0, 0, game::Plain};
    g.platforms[5] = {200, 350, 100, 450, game::Plain};
    g.player.x = 400;
    g.player.y = 188;
    g.player.onGround = 1;
    g.orbEnemy.projectile = {400, 188, 0};
  });
  ASSERT_EQ(run.lines.size(), 4u);
  for (const auto& line : run.lines) ASSERT_NE(line.state.orbEnemy.state, 1) << "the orb enemy came";

  const auto& pressed = run.lines[0].state;
  EXPECT_EQ(pressed.platforms[5].y, 201);
  EXPECT_EQ(pressed.orbPressed, 1);
  EXPECT_EQ(pressed.orbDwell, 1);
  EXPECT_EQ(pressed.player.hp, 8992);
  EXPECT_EQ(pressed.player.onGround, 1);

  const auto& hanging = run.lines[1].state;
  EXPECT_EQ(hanging.player.y, 188);
  EXPECT_EQ(hanging.player.onGround, 0);
  EXPECT_EQ(hanging.platforms[5].y, 201) << "the orb no longer lies on it";
  EXPECT_EQ(hanging.orbDwell, 1);

  const auto& landed = run.lines[2].state;
  EXPECT_EQ(landed.player.y, 189);
  EXPECT_EQ(landed.player.onGround, 1);
  EXPECT_EQ(landed.player.hp, 8976) << "hurt while still on the orb's pixel";
  EXPECT_EQ(run.lines[3].state.player.hp, 8976);
}

// A flame left lying on a slippery platform by an absent enemy: plain at the
// 201st Frame, hot at the 402nd, and drawn so from the Frame after.
TEST(HeatReplayTest, FlameLyingOnASlipperyPlatformHeatsItStepByStep) {
  auto run = RunReplay("clock 1000\nframes 200\nframe\nframes 200\nframe\nframe\n", [](game::GameState& g) {
    for (int i = 1; i < game::kPlatformCount; ++i) g.platforms[i] = {299, 0, 0, 0, game::Plain};
    g.platforms[3] = {100, 300, 50, 350, game::Slippery};
    g.flameEnemy.projectile = {320, 88, 0};
  });
  ASSERT_EQ(run.lines.size(), 5u);
  for (const auto& line : run.lines) {
    ASSERT_NE(line.state.flameEnemy.state, 1) << "the flame enemy came";
    ASSERT_EQ(line.state.flameEnemy.projectile.x, 320);
  }
  EXPECT_EQ(run.lines[0].state.platforms[3].kind, game::Slippery);
  EXPECT_EQ(run.lines[0].state.flameDwell, 200);
  EXPECT_EQ(run.lines[1].state.platforms[3].kind, game::Plain);
  EXPECT_EQ(run.lines[1].state.flameDwell, 0);
  EXPECT_EQ(run.lines[2].state.platforms[3].kind, game::Plain);
  EXPECT_EQ(run.lines[3].state.platforms[3].kind, game::Hot);
  EXPECT_EQ(run.lines[3].frame, 402);
  EXPECT_EQ(run.Pixel(325, 100), 4) << "drawn hot in the next Frame";
}

}  // namespace
