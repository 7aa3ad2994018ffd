// Whole Frames through the replay tool: the Frame's order of the acid steps,
// the keys of one poll loop, and kills past the win.
#include <gtest/gtest.h>

#include <string>

#include "support/replay_support.h"

namespace {

using testing_support::RunReplay;

using testing_support::ReplayRun;

// One acid left, spent on an up shot in the first Frame, then `laterFrames`.
ReplayRun SpendTheLastAcid(const std::string& laterFrames) {
  return RunReplay("frame w\n" + laterFrames, [](game::GameState& g) {
    g.acid = 1;
    g.acidAvailable = 1;
    g.acidMode = 1;
    g.flight = 1;  // a body colour the green shot stands out from
  });
}

int PixelAtShot(const ReplayRun& run, int dx, int dy) {
  const auto& shot = run.Last().state.shot;
  return run.Pixel(static_cast<int>(shot.x) + dx, static_cast<int>(shot.y) + dy);
}

// The Frame clears acidAvailable before the shot's step and the mode only after it.
TEST(ShotReplayTest, LastAcidShotIsStillGreenInTheFrameThatUsesUpTheAcid) {
  auto run = SpendTheLastAcid("frame\n");
  ASSERT_EQ(run.lines.size(), 2u);
  const auto& fired = run.lines[0].state;
  EXPECT_EQ(fired.acid, 0);
  EXPECT_EQ(fired.acidAvailable, 1);
  EXPECT_EQ(fired.acidMode, 1);
  const auto& used = run.lines[1].state;
  EXPECT_EQ(used.acidAvailable, 0);
  EXPECT_EQ(used.acidMode, 0);
  EXPECT_EQ(used.shot.active, 1);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = 0; dy <= 3; ++dy) EXPECT_EQ(PixelAtShot(run, dx, dy), 2) << dx << "," << dy;
  }

  auto next = SpendTheLastAcid("frame\nframe\n");
  EXPECT_EQ(PixelAtShot(next, 0, 0), 15) << "one Frame later the normal look";
  EXPECT_EQ(PixelAtShot(next, 10, 1), 15);
}

// Without flight the figure stands at (200, 9), so its shots start at (200, 14).
TEST(ShotReplayTest, KeysOfOnePollLoopAddUp) {
  auto run = RunReplay("frame ss\nframe aw\nframe\n", [](game::GameState& g) {
    g.acid = 1;
    g.acidAvailable = 1;
    g.acidMode = 1;
  });
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(run.lines[0].state.acidMode, 1) << "\"s\" twice leaves the mode";
  const auto& twoShots = run.lines[1].state;
  EXPECT_EQ(twoShots.acid, -1);
  EXPECT_EQ(twoShots.shot.direction, static_cast<float>(game::Up));
  EXPECT_EQ(twoShots.shot.x, 200);
  EXPECT_EQ(twoShots.shot.y, 14);
  const auto& after = run.Last().state;
  EXPECT_EQ(after.acidAvailable, 1) << "a negative count keeps acid available";
  EXPECT_EQ(after.acidMode, 1);
}

TEST(ShotReplayTest, BurnTickFrom179To181MakesTheWinUnreachable) {
  auto run = RunReplay("frame\nframes 20\n", [](game::GameState& g) {
    g.kills = 179;
    g.burnActive = 1;
    g.burnTimer = 149;
    g.pelletEnemy = {1, 1, 3, 100, 100, 1, {}};  // on the field, burning
  });
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(run.lines[0].state.kills, 181);
  EXPECT_EQ(run.lines[0].end, "next");
  EXPECT_EQ(run.lines[0].state.burnActive, 0);
  EXPECT_EQ(run.lines[0].state.pelletEnemy.health, 2.75f);
  EXPECT_EQ(run.Last().end, "next");
  EXPECT_FALSE(run.ended);
}

// Before any enemy has appeared all three are stored at (0, 0) with health 0,
// and the shot counts a kill at every Frame it spends on their hit boxes.
TEST(ShotReplayTest, UpShotAtColumnZeroOfANewGameCounts23Kills) {
  auto run = RunReplay("frame w\nframes 3\nframe\nframes 9\nframe\nframe\nframes 20\n",
                       [](game::GameState& g) { g.player.x = 0; });
  ASSERT_EQ(run.lines.size(), 7u);
  for (const auto& line : run.lines) {
    ASSERT_NE(line.state.pelletEnemy.state, 1) << "frame " << line.frame << ": an enemy came";
    ASSERT_NE(line.state.flameEnemy.state, 1) << "frame " << line.frame << ": an enemy came";
    ASSERT_NE(line.state.orbEnemy.state, 1) << "frame " << line.frame << ": an enemy came";
  }
  // Lines for Frames 1, 4, 5, 14, 15, 16 and 36; in Frame f the shot is at row 15 - f.
  ASSERT_EQ(run.lines[4].frame, 15);
  EXPECT_EQ(run.lines[0].state.shot.y, 14);
  EXPECT_EQ(run.lines[1].state.kills, 0) << "row 11 lies below the boxes";
  EXPECT_EQ(run.lines[2].state.kills, 2) << "row 10: pellet and flame";
  EXPECT_EQ(run.lines[3].state.kills, 20) << "down to row 1";
  EXPECT_EQ(run.lines[4].state.kills, 23) << "row 0: the orb's top row too";
  EXPECT_EQ(run.lines[5].state.kills, 23);
  EXPECT_EQ(run.Last().state.shot.active, 0);
  EXPECT_EQ(run.Last().state.kills, 23);
}

}  // namespace
