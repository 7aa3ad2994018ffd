/*
 * Checks the four random pickups through UpdatePickups: the box in which each is taken, its
 * effect, the draws that place it and the order of painting. A waiting pickup rolls once per call,
 * and a roll of 1 brings it onto the field, where it lies until the player touches it. Tests fix
 * the outcome by queueing draws with NextDraw, which must match the order in which the step uses
 * them: heart, shield, flight, acid, and for one pickup the roll, the column, then the rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "pickups_fixture.h"

namespace {

using game::GameState;
using game::Pickup;
using pickups_testing::PickupsFixture;

class PickupRulesTest : public PickupsFixture {};

// --- The pick-up box -------------------------------------------------------

struct BoxCase {
  // A pointer to member, so that one case table can name a pickup in whichever game state the test
  // holds.
  Pickup GameState::*pickup;
  float px, py;
  bool taken;
};

class PickupBoxTest : public PickupsFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(PickupBoxTest, TakenExactlyInsideItsBox) {
  const BoxCase& c = GetParam();
  // Must come before the Lay below, which it would otherwise undo. The other three then lie out of
  // reach and make no rolls.
  LayAllAside();
  Lay(g.*c.pickup, 100, 250);
  PutPlayer(c.px, c.py);
  game::UpdatePickups(g);
  const Pickup& p = g.*c.pickup;
  EXPECT_EQ(p.placed, c.taken ? 0 : 1);
  EXPECT_EQ(p.spawnRoll, c.taken ? 0 : 1);
}

constexpr auto kHeart = &GameState::heartPickup;
constexpr auto kShield = &GameState::shieldPickup;
constexpr auto kFlight = &GameState::flightPickup;
constexpr auto kAcid = &GameState::acidPickup;

INSTANTIATE_TEST_SUITE_P(HeartAndShieldAt100And250, PickupBoxTest,
                         ::testing::Values(BoxCase{kHeart, 100, 241, true}, BoxCase{kHeart, 109, 241, true},
                                           BoxCase{kHeart, 100, 256, true}, BoxCase{kHeart, 109, 256, true},
                                           BoxCase{kHeart, 99, 250, false}, BoxCase{kHeart, 110, 250, false},
                                           BoxCase{kHeart, 105, 240, false}, BoxCase{kHeart, 105, 257, false},
                                           BoxCase{kShield, 109, 256, true}, BoxCase{kShield, 110, 256, false},
                                           BoxCase{kShield, 100, 240, false}));

// These two are 7 columns wide instead of 10, so 106 is the last column that takes them. The rows,
// 241 to 256, are the same as for the heart.
INSTANTIATE_TEST_SUITE_P(FlightAndAcidAreNarrower, PickupBoxTest,
                         ::testing::Values(BoxCase{kFlight, 100, 241, true}, BoxCase{kFlight, 106, 256, true},
                                           BoxCase{kFlight, 107, 250, false}, BoxCase{kFlight, 99, 250, false},
                                           BoxCase{kFlight, 103, 257, false}, BoxCase{kAcid, 100, 256, true},
                                           BoxCase{kAcid, 106, 241, true}, BoxCase{kAcid, 107, 250, false},
                                           BoxCase{kAcid, 103, 240, false}));

// --- Effects -----------------------------------------------------------------

TEST_F(PickupRulesTest, EachPickupHasItsOwnEffectAndNoOther) {
  // Values other than zero, so that a reset would show and acid can be seen to be added to (5 + 10
  // = 15) and not set to 10.
  g.acid = 5;
  g.shieldTimer = 37;
  g.flightTimer = 41;
  const GameState before = g;
  struct Check {
    Pickup GameState::*pickup;
    float hp, shield, flight, acid, acidAvailable;
  };
  const Check checks[] = {
      {kHeart, 10000, 0, 0, 5, 0},
      {kShield, 9000, 1, 0, 5, 0},
      {kFlight, 9000, 0, 1, 5, 0},
      {kAcid, 9000, 0, 0, 15, 1},  // adds 10 to what is left
  };
  for (const Check& c : checks) {
    // Puts back hit points, effects and pickups, so nothing taken in an earlier check counts in
    // this one.
    g = before;
    LayAllAside();
    Lay(g.*c.pickup, 100, 250);
    PutPlayer(100, 250);
    game::UpdatePickups(g);
    EXPECT_EQ(g.player.hp, c.hp);
    EXPECT_EQ(g.shield, c.shield);
    EXPECT_EQ(g.flight, c.flight);
    EXPECT_EQ(g.acid, c.acid);
    EXPECT_EQ(g.acidAvailable, c.acidAvailable);
    // Taking a power-up leaves its count alone.
    EXPECT_EQ(g.shieldTimer, 37);
    EXPECT_EQ(g.flightTimer, 41);
  }
}

TEST_F(PickupRulesTest, TheSameSpotTakesEveryPickupLyingThereInOneFrame) {
  for (Pickup* p : {&g.heartPickup, &g.shieldPickup, &g.flightPickup, &g.acidPickup}) Lay(*p, 100, 250);
  // Column 103 lies inside both the wide and the narrow boxes. Taking one pickup must not end the
  // step for those after it.
  PutPlayer(103, 250);
  game::UpdatePickups(g);
  EXPECT_EQ(g.player.hp, 10000);
  EXPECT_EQ(g.shield, 1);
  EXPECT_EQ(g.flight, 1);
  EXPECT_EQ(g.acid, 10);
}

// --- Rolling and placing -------------------------------------------------------

TEST_F(PickupRulesTest, AWaitingPickupRollsEveryFrameAndStaysOffTheFieldBelowAOne) {
  // 0 and 2 are the neighbours of 1, and 6999 is the highest roll. The heart rolls first and gets
  // the value; the three zeros are for the shield, the flight and the acid.
  for (float roll : {0.0f, 2.0f, 6999.0f}) {
    NextDraw(7000, roll);
    for (int i = 0; i < 3; ++i) NextDraw(7000, 0);
    game::UpdatePickups(g);
    EXPECT_EQ(g.heartPickup.spawnRoll, roll);
    EXPECT_EQ(g.heartPickup.placed, 0);
    EXPECT_EQ(g.heartPickup.x, 0);
    EXPECT_EQ(g.heartPickup.y, 0);
  }
  EXPECT_TRUE(clock.queue.empty());
}

TEST_F(PickupRulesTest, ARollOfOnePlacesItAndRowsAbove200AreDrawnAgain) {
  LayAllAside();
  g.flightPickup = {};
  NextDraw(7000, 1);
  NextDraw(500, 321);
  // Rows 0 and 199 are refused and 200 is the first one accepted. Only the row is drawn again, so
  // the column stays 321.
  NextDraw(300, 0);
  NextDraw(300, 199);
  NextDraw(300, 200);
  game::UpdatePickups(g);
  EXPECT_TRUE(clock.queue.empty());
  EXPECT_EQ(g.flightPickup.placed, 1);
  EXPECT_EQ(g.flightPickup.spawnRoll, 1);
  EXPECT_EQ(g.flightPickup.x, 321);  // drawn once only
  EXPECT_EQ(g.flightPickup.y, 200);
  EXPECT_EQ(runtime.screen().Pixel(321, 200), 6);
}

// The row is drawn again without a bound of its own; within one clock tick the
// generator bits a reseed keeps still run on, so a row of 200 comes soon.
TEST_F(PickupRulesTest, RowDrawsWithinOneClockTickEndAfterAtMost23) {
  clock.readLimit = 1000;
  for (std::int64_t tickMs : {0, 18215, 43200000, 86399990}) {
    std::int64_t mostRowDraws = 0;
    for (std::uint32_t low = 0; low < 256; ++low) {
      LayAllAside();
      g.heartPickup = {};
      runtime.rt().random.SetState(low);  // the bits a reseed keeps
      // Makes NextDraw copy the generator afresh. With the plan of an earlier round it would work
      // from other low bits, and the reading it queues might not give a 1.
      planned = false;
      NextDraw(7000, 1);  // then x and every row at the one held reading
      clock.millisSinceMidnight = tickMs;
      clock.reads = 0;
      game::UpdatePickups(g);
      ASSERT_EQ(g.heartPickup.placed, 1);
      ASSERT_GE(g.heartPickup.y, 200);
      // Two of the readings belong to the roll and the column; the rest are row draws, so 25
      // readings would mean 23 rows.
      mostRowDraws = std::max(mostRowDraws, clock.reads - 2);
    }
    EXPECT_LE(mostRowDraws, 23) << "clock " << tickMs;
    EXPECT_GT(mostRowDraws, 1) << "clock " << tickMs << ": no row was drawn again";
  }
}

TEST_F(PickupRulesTest, ALyingPickupIsNotRolledAndStaysThroughFrames) {
  LayAllAside();
  runtime.host.millisSinceMidnight = 0;
  const std::uint32_t state = runtime.rt().random.State();
  for (int frame = 0; frame < 5; ++frame) RunPickupSteps();
  EXPECT_EQ(runtime.rt().random.State(), state);  // no draw at all
  EXPECT_EQ(g.heartPickup.x, 400);
  EXPECT_EQ(g.heartPickup.y, 299);
}

TEST_F(PickupRulesTest, PlacedTakenAndDrawnInOneFrame) {
  LayAllAside();
  g.heartPickup = {};
  g.player.hp = 0;
  // With the heart placed at (250, 249), the player stands on the top row of its box, 249 - 9 =
  // 240, and inside columns 250 to 259.
  PutPlayer(254, 240);
  NextDraw(7000, 1);
  NextDraw(500, 250);
  NextDraw(300, 249);
  game::UpdatePickups(g);
  EXPECT_EQ(g.player.hp, 1000);
  EXPECT_EQ(g.heartPickup.placed, 0);
  EXPECT_EQ(g.heartPickup.spawnRoll, 0);
  // Drawn where it was taken; the place is kept.
  EXPECT_EQ(g.heartPickup.x, 250);
  EXPECT_EQ(g.heartPickup.y, 249);
  EXPECT_EQ(runtime.screen().Pixel(250, 249), 12);
  EXPECT_EQ(runtime.screen().Pixel(254, 249), 0);  // the gap between the lobes
}

TEST_F(PickupRulesTest, TheFrameAfterTakingItIsGoneUnlessTheRollGivesOneAgain) {
  LayAllAside();
  Lay(g.acidPickup, 100, 250);
  PutPlayer(100, 250);
  game::UpdatePickups(g);
  ASSERT_EQ(g.acidPickup.placed, 0);

  // The acid was still painted in the call that took it, so the old pixel has to go before its
  // absence can be checked.
  runtime.screen().Clear();
  NextDraw(7000, 3);
  game::UpdatePickups(g);
  EXPECT_EQ(g.acidPickup.placed, 0);
  EXPECT_EQ(runtime.screen().Pixel(100, 250), 0);

  NextDraw(7000, 1);
  // Column 7 is far from the player, still at (100, 250), so this time the pickup stays on the
  // field.
  NextDraw(500, 7);
  NextDraw(300, 280);
  game::UpdatePickups(g);
  EXPECT_EQ(g.acidPickup.placed, 1);
  EXPECT_EQ(g.acidPickup.x, 7);
  EXPECT_EQ(g.acidPickup.y, 280);
  EXPECT_EQ(runtime.screen().Pixel(8, 278), 2);  // the middle stroke's top
}

TEST_F(PickupRulesTest, LaterPickupsAreDrawnOverEarlierOnes) {
  // Heart and shield share a shape; the flight's middle stroke crosses the heart's lower rows.
  Lay(g.heartPickup, 100, 250);
  Lay(g.shieldPickup, 100, 250);
  Lay(g.flightPickup, 104, 249);
  Lay(g.acidPickup, 400, 299);
  game::UpdatePickups(g);
  // The shield's colour has replaced the heart's. Below, the flight's stroke covers column 105,
  // while column 107 beside it still shows the shield.
  EXPECT_EQ(runtime.screen().Pixel(100, 250), 14);
  EXPECT_EQ(runtime.screen().Pixel(105, 254), 6);
  EXPECT_EQ(runtime.screen().Pixel(107, 254), 14);
}

}  // namespace
