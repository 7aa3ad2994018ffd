#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <set>

#include "runtime/clock.h"
#include "runtime/random.h"
#include "runtime/runtime.h"
#include "support/test_runtime.h"

namespace {

constexpr double kTwoTo24 = 16777216.0;

TEST(TimeOfDayTest, NearestTickTiesToEvenThenOneRoundingToSingle) {
  struct Case {
    std::int64_t ms;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {0, 0},
      {27, 0},      // 0.4914 ticks
      {28, 1},      // 0.5096 ticks
      {2500, 46},   // 45.5 exactly: up to the even 46 (a double product lands just below)
      {7500, 136},  // 136.5 exactly: down to the even 136
      {60000, 1092},
      {43200000, 786240},
      {86399999, 1572480},
  };
  for (const Case& c : cases) {
    const float expected = static_cast<float>(static_cast<double>(c.ticks) / 18.2);
    EXPECT_EQ(rt::TimeOfDayFromMillis(c.ms), expected) << c.ms << " ms";
  }
}

TEST(TimeOfDayTest, ReadsTheHostClock) {
  testing_support::TestRuntime t;
  t.host.millisSinceMidnight = 2500;
  EXPECT_EQ(rt::TimeOfDay(t.rt()), rt::TimeOfDayFromMillis(2500));
  EXPECT_FLOAT_EQ(rt::TimeOfDay(t.rt()), 46 / 18.2f);
}

TEST(RandomTest, ReseedReplacesBitsEightToTwentyThreeOnly) {
  struct Case {
    double value;
    std::uint32_t middle;
  };
  // Upper words 0x00000000, 0x3FF00000, 0x40043843, 0x40C81CD6.
  const Case cases[] = {{0.0, 0x0000}, {1.0, 0x3FF0}, {46 / 18.2, 0x7847}, {12345.678, 0x5C1E}};
  for (const Case& c : cases) {
    for (std::uint32_t before : {0x000000u, 0xABCDEFu, 0xFFFFFFu}) {
      rt::RandomGenerator g;
      g.SetState(before);
      g.Reseed(c.value);
      EXPECT_EQ(g.State(), (c.middle << 8) | (before & 0xFFu)) << c.value << " from " << before;
    }
  }
}

TEST(RandomTest, FirstFractionsFromTheStartState) {
  rt::RandomGenerator g;
  EXPECT_EQ(g.State(), 327680u);
  for (std::uint32_t state : {11837123u, 8949370u, 9722709u}) {
    EXPECT_EQ(g.Fraction(), static_cast<float>(state / kTwoTo24));
    EXPECT_EQ(g.State(), state);
  }
}

// A level start reseeds with the same tick before each of its draws; its
// fractions still differ because bits 0 to 7 run through all 256 values.
TEST(RandomTest, DrawsWithinOneClockTickDiffer) {
  testing_support::TestRuntime t;
  t.host.millisSinceMidnight = 1234567;
  rt::RandomGenerator& g = t.rt().random;
  std::set<float> fractions;
  std::set<std::uint32_t> lowBits;
  for (int draw = 0; draw < 256; ++draw) {
    g.Reseed(static_cast<double>(rt::TimeOfDay(t.rt())));
    fractions.insert(g.Fraction());
    lowBits.insert(g.State() & 0xFFu);
  }
  EXPECT_EQ(fractions.size(), 256u);
  EXPECT_EQ(lowBits.size(), 256u);
}

// The first platform of the first two levels with the clock at 0 (draw as
// the game does: reseed, fraction, product rounded to single, floor).
TEST(RandomTest, LevelDrawsWithTheClockAtZero) {
  rt::RandomGenerator g;
  auto draw = [&g](float k) {
    g.Reseed(0.0);
    return std::floor(g.Fraction() * k);
  };
  auto platformOneOfNextLevel = [&] {
    float first[4] = {draw(300), draw(500), draw(300), draw(2)};
    for (int i = 4; i < 52; ++i) draw(2);
    return std::array<float, 4>{first[0], first[1], first[2], first[3]};
  };
  EXPECT_EQ(platformOneOfNextLevel(), (std::array<float, 4>{229, 340, 138, 1}));
  EXPECT_EQ(platformOneOfNextLevel(), (std::array<float, 4>{157, 331, 74, 0}));
}

}  // namespace
