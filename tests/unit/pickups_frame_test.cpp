// Whole Frames around the pickup steps: what comes before them (the fall, the
// heat damage) and after them (the defeat test).
#include <gtest/gtest.h>

#include "game/new_game.h"
#include "game/run_game.h"
#include "pickups_fixture.h"

namespace {

using game::FrameEnd;
using game::GameState;

using testing_support::EndScreenCatcher;

class PickupFrameTest : public pickups_testing::PickupsFixture {
 protected:
  PickupFrameTest() {
    game::BindRuntime(&runtime.rt(), &catcher);
    game::NewGame(g);
    game::StartLevel(g);
    LayAllAside();
  }

  FrameEnd Frame() {
    const FrameEnd end = game::RunFrame(g);
    if (end == FrameEnd::Fell) game::StartLevel(g);
    return end;
  }

  EndScreenCatcher catcher;
};

TEST_F(PickupFrameTest, AFallFrameCountsForNeitherTimer) {
  g.shield = 1;
  g.shieldTimer = 2497;
  g.flight = 1;
  g.flightTimer = 4497;
  g.player.y = 313;  // below the field; flight holds it there until the fall test
  ASSERT_EQ(Frame(), FrameEnd::Fell);
  EXPECT_EQ(g.shieldTimer, 2497);
  EXPECT_EQ(g.flightTimer, 4497);

  ASSERT_EQ(Frame(), FrameEnd::Next);
  EXPECT_EQ(g.shieldTimer, 2498);
  EXPECT_EQ(g.flightTimer, 4498);
  ASSERT_EQ(Frame(), FrameEnd::Next);
  EXPECT_EQ(g.shield, 1);
  EXPECT_EQ(g.flight, 1);
  ASSERT_EQ(Frame(), FrameEnd::Next);
  EXPECT_EQ(g.shield, 0);
  EXPECT_EQ(g.flight, 0);
}

TEST_F(PickupFrameTest, AFallFrameRollsNothingAndTakesNothing) {
  g.heartPickup = {};
  Lay(g.acidPickup, 200, 5);  // where the fall puts the player back
  g.player.x = 200;
  g.player.y = 312;  // gravity takes it below the field
  g.player.onGround = 0;
  const std::uint32_t draws = runtime.rt().random.State();
  ASSERT_EQ(game::RunFrame(g), FrameEnd::Fell);
  EXPECT_EQ(runtime.rt().random.State(), draws);
  EXPECT_EQ(g.acidPickup.placed, 1);
  EXPECT_EQ(g.acid, 0);
}

class HeartAgainstDefeatTest : public PickupFrameTest {
 protected:
  // Standing on a hot platform with one hit point left: this Frame's heat
  // tick takes it to 0.
  HeartAgainstDefeatTest() {
    for (game::Platform& p : g.platforms) p = {340, 600, 0, 600, game::Plain};
    g.platforms[1] = {262, 90, 30, 120, game::Hot};
    g.player.x = 100;
    g.player.y = 250;
    g.player.onGround = 1;
    g.player.heatTicks = 5;
    g.player.hp = 1;
  }
};

TEST_F(HeartAgainstDefeatTest, WithoutAHeartTheFrameEndsInDefeat) {
  EXPECT_THROW(Frame(), EndScreenCatcher::Ended);
  EXPECT_EQ(g.player.hp, 0);
}

TEST_F(HeartAgainstDefeatTest, AHeartTakenInTheSameFrameAvertsIt) {
  Lay(g.heartPickup, 100, 250);
  EXPECT_EQ(Frame(), FrameEnd::Next);
  EXPECT_EQ(g.player.hp, 1000);
  EXPECT_EQ(g.heartPickup.placed, 0);
}

}  // namespace
