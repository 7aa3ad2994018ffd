// Whole-Frame traces of the pickups through the replay tool.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/level.h"
#include "support/replay_support.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;
using game::Pickup;
using testing_support::RunReplay;

// At this clock reading exactly one low state byte makes a pickup's spawn
// roll 1 and none makes an enemy's roll 1: the draws run through every byte,
// so a pickup comes into play within a few hundred Frames, and the player,
// left on the start platform, is never disturbed.
constexpr std::int64_t kOnePickupClockMs = 18215;
constexpr int kFrames = 300;

TEST(PickupReplayTest, ClockMakesOnlyPickupRollsOfOne) {
  testing_support::TestRuntime runtime;
  runtime.host.millisSinceMidnight = kOnePickupClockMs;
  int pickupOnes = 0;
  for (std::uint32_t low = 0; low < 256; ++low) {
    for (float k : {200.0f, 1000.0f, 800.0f}) {
      runtime.rt().random.SetState(low);
      EXPECT_NE(game::RandomWhole(k), 1) << "low " << low << " k " << k;
    }
    runtime.rt().random.SetState(low);
    if (game::RandomWhole(7000) == 1) ++pickupOnes;
  }
  EXPECT_EQ(pickupOnes, 1);
}

struct Member {
  Pickup GameState::*pickup;
  int colour;
};
constexpr Member kMembers[] = {{&GameState::heartPickup, 12},
                               {&GameState::shieldPickup, 14},
                               {&GameState::flightPickup, 6},
                               {&GameState::acidPickup, 2}};

TEST(PickupReplayTest, APickupComesIntoPlayAtOnceAndLiesStillWhileNotTaken) {
  std::string scenario = "clock " + std::to_string(kOnePickupClockMs) + "\n";
  for (int i = 0; i < kFrames; ++i) scenario += "frame\n";
  const auto run = RunReplay(scenario);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), static_cast<std::size_t>(kFrames));

  const Member* placed = nullptr;
  std::size_t placedIn = 0;
  for (std::size_t f = 0; f < run.lines.size() && !placed; ++f) {
    for (const Member& m : kMembers) {
      if (run.lines[f].state.*m.pickup.*(&Pickup::placed) == 1) {
        placed = &m;
        placedIn = f;
      }
    }
  }
  ASSERT_NE(placed, nullptr) << "no pickup came into play";
  ASSERT_GT(placedIn, 0u);
  const Pickup before = run.lines[placedIn - 1].state.*placed->pickup;
  EXPECT_NE(before.spawnRoll, 1);
  EXPECT_EQ(before.x, 0);
  EXPECT_EQ(before.y, 0);

  const Pickup lying = run.lines[placedIn].state.*placed->pickup;
  EXPECT_EQ(lying.spawnRoll, 1);
  EXPECT_TRUE(lying.x >= 0 && lying.x < 500) << lying.x;
  EXPECT_TRUE(lying.y >= 200 && lying.y < 300) << lying.y;
  for (std::size_t f = placedIn; f < run.lines.size(); ++f) {
    const GameState& g = run.lines[f].state;
    const Pickup& p = g.*placed->pickup;
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    EXPECT_EQ(p.placed, 1);
    EXPECT_EQ(p.spawnRoll, 1);
    EXPECT_EQ(p.x, lying.x);
    EXPECT_EQ(p.y, lying.y);
    EXPECT_EQ(g.player.y, 9);  // far above any pickup's box
  }
  // Drawn in the last Frame too, over whatever lay there.
  EXPECT_EQ(run.Pixel(static_cast<int>(lying.x), static_cast<int>(lying.y)), placed->colour);
}

}  // namespace
