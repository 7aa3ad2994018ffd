/*
 * Pins how many frames shield and flight last, with the pickup and timer steps run frame by frame.
 * Taking one sets its flag to 1, and the timer step of that same frame already counts 1. Each
 * later frame adds one until the timer reaches the full count, when flag and timer both go to 0.
 * Pointers to members in PowerUpCase let the same tests run on both power-ups.
 */
#include <gtest/gtest.h>

#include "pickups_fixture.h"

namespace {

using game::GameState;
using game::Pickup;
using pickups_testing::PickupsFixture;

struct PowerUpCase {
  const char* name;
  Pickup GameState::*pickup;
  float GameState::*flag;
  float GameState::*timer;
  int frames;
};

const PowerUpCase kPowerUps[] = {
    {"shield", &GameState::shieldPickup, &GameState::shield, &GameState::shieldTimer, 2500},
    {"flight", &GameState::flightPickup, &GameState::flight, &GameState::flightTimer, 4500},
};

class PowerUpTimerTest : public PickupsFixture, public ::testing::WithParamInterface<PowerUpCase> {
 protected:
  PowerUpTimerTest() {
    // The player waits at (600, 100), away from the (100, 250) where TakeThisFrame brings pickup
    // and player together.
    LayAllAside();
    PutPlayer(600, 100);
  }
  // The player steps onto the power-up in this frame's pickup step.
  void TakeThisFrame() {
    Lay(g.*GetParam().pickup, 100, 250);
    PutPlayer(100, 250);
  }
  void StepAside() { PutPlayer(600, 100); }
  bool On() const { return g.*GetParam().flag == 1; }
  float Timer() const { return g.*GetParam().timer; }
};

TEST_P(PowerUpTimerTest, RunsFromTheFrameAfterTakingItForItsCountLessOne) {
  const int length = GetParam().frames;
  TakeThisFrame();  // frame F
  RunPickupSteps();
  StepAside();
  ASSERT_TRUE(On());
  EXPECT_EQ(Timer(), 1);  // the frame of the pick-up counts

  // Frames F + k in which the power-up is on when the frame begins (its
  // steps before the pickups see it).
  int first = 0, last = 0, count = 0;
  // Ten frames beyond the end are run too, so a flag that came on again would raise last and
  // count.
  for (int k = 1; k <= length + 10; ++k) {
    if (On()) {
      if (first == 0) first = k;
      last = k;
      ++count;
    }
    RunPickupSteps();
    if (k == length - 1) {
      EXPECT_FALSE(On()) << "off from step 18 of frame F + " << k;
      EXPECT_EQ(Timer(), 0);
    }
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, length - 1);
  // Together the three values prove one unbroken stretch: the shield is on at the start of frames
  // F + 1 to F + 2499.
  EXPECT_EQ(count, length - 1);
}

TEST_P(PowerUpTimerTest, ASecondPickupWhileOnDoesNotLengthenIt) {
  const int length = GetParam().frames;
  TakeThisFrame();
  RunPickupSteps();
  StepAside();
  for (int k = 1; k < length - 1; ++k) {
    if (k == 1000) TakeThisFrame();
    RunPickupSteps();
    StepAside();
  }
  // The inner member needs its own .* because a plain dot binds tighter and would be applied to
  // the pointer instead of the pickup.
  EXPECT_EQ(g.*GetParam().pickup.*(&Pickup::placed), 0) << "the second one was taken";
  EXPECT_TRUE(On());
  // Had the second pickup restarted the count at 1, the timer would be about 1000 lower here.
  EXPECT_EQ(Timer(), length - 1);
  RunPickupSteps();
  EXPECT_FALSE(On());
}

TEST_P(PowerUpTimerTest, OneTakenInTheFrameTheCountEndsIsLost) {
  const int length = GetParam().frames;
  g.*GetParam().flag = 1;
  // One short of the end: the pickup sets the flag again, then the timer step of the same frame
  // reaches the count and clears it.
  g.*GetParam().timer = static_cast<float>(length - 1);
  TakeThisFrame();
  RunPickupSteps();
  EXPECT_EQ(g.*GetParam().pickup.*(&Pickup::placed), 0) << "taken";
  EXPECT_FALSE(On());
  EXPECT_EQ(Timer(), 0);
  StepAside();
  RunPickupSteps();
  EXPECT_FALSE(On());
  EXPECT_EQ(Timer(), 0);
}

TEST_P(PowerUpTimerTest, CountsNothingWhileOff) {
  g.*GetParam().timer = 0;
  for (int k = 0; k < 10; ++k) RunPickupSteps();
  EXPECT_FALSE(On());
  EXPECT_EQ(Timer(), 0);
}

INSTANTIATE_TEST_SUITE_P(ShieldAndFlight, PowerUpTimerTest, ::testing::ValuesIn(kPowerUps),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PowerUpTimersTest, TheTwoCountIndependently) {
  testing_support::TestRuntime runtime;
  GameState g;
  g.shield = 1;
  // The shield goes from 2499 to its end at 2500 while flight only moves from 10 to 11.
  g.shieldTimer = 2499;
  g.flight = 1;
  g.flightTimer = 10;
  game::UpdatePowerUpTimers(g);
  EXPECT_EQ(g.shield, 0);
  EXPECT_EQ(g.shieldTimer, 0);
  EXPECT_EQ(g.flight, 1);
  EXPECT_EQ(g.flightTimer, 11);
}

}  // namespace
