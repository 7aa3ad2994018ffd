/*
 * Checks how gravity, the ground flag, sliding, heat, wrapping and falling act on one player,
 * mostly by calling the rule functions directly. The fixture fills the platform slots with a
 * neutral platform, and a test overwrites just the slots it needs. RunPlayerSteps chains the steps
 * in a fixed order, so a value left by one step, such as the ground flag, decides what a later
 * step or the next frame does. The last test goes through RunFrameRules and StartLevel to see when
 * a defeat is noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/player_rules.h"
#include "game/run_game.h"
#include "game/runtime_calls.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;
using game::Platform;

// A platform whose span holds every column and whose row nobody stands on, so it
// neither clears the ground flag nor catches the player.
constexpr Platform kOutOfTheWay{-500, -1000, 0, 1000, game::Plain};

// One span that misses the player's column is enough to clear the ground flag, so unused slots
// must hold the wide neutral platform instead of a zeroed one.
class PlayerRulesTest : public ::testing::Test {
 protected:
  PlayerRulesTest() {
    for (Platform& p : g.platforms) p = kOutOfTheWay;
    g.player.hp = 9000;
  }

  // The player's steps of one Frame, in the Frame's order; true when it fell.
  bool RunPlayerSteps() {
    game::ApplyGravity(g);
    game::ClearGroundOutsideSpans(g);
    game::ApplyStandingRules(g);
    game::WrapPlayer(g);
    return game::CheckFall(g);
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_FALSE(RunPlayerSteps());
  }

  // Puts the player on `p` at column x, already standing.
  void StandOn(const Platform& p, float x) {
    g.player.x = x;
    // The standing row is 12 above the platform's own row: a platform at y 100 holds the player at
    // y 88.
    g.player.y = p.y - 12;
    g.player.onGround = 1;
  }

  testing_support::TestRuntime runtime;
  GameState g;
};

TEST(LiesOnPlatformTest, OnlyTheExactRowAndBothEndsInclusive) {
  const Platform p{100, 50, 20, 70, game::Plain};
  struct Case {
    float x, y;
    bool lies;
  };
  const Case cases[] = {
      {50, 88, true},  {70, 88, true},  {60, 88, true},  {49, 88, false},
      {71, 88, false}, {60, 89, false}, {60, 87, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::LiesOnPlatform(c.x, c.y, p), c.lies) << "x " << c.x << " y " << c.y;
  }
}

TEST(LiesOnPlatformTest, LengthZeroHoldsOnlyItsOneColumn) {
  const Platform dot{100, 300, 0, 300, game::Plain};
  EXPECT_TRUE(game::LiesOnPlatform(300, 88, dot));
  EXPECT_FALSE(game::LiesOnPlatform(299, 88, dot));
  EXPECT_FALSE(game::LiesOnPlatform(301, 88, dot));
}

TEST_F(PlayerRulesTest, FirstFrameOfANewGameLandsOnTheStartPlatform) {
  g.platforms[0] = {21, 150, 0, 250, game::Plain};
  g.player.x = 200;
  g.player.y = 8;
  RunFrames(1);
  EXPECT_EQ(g.player.y, 9);
  EXPECT_EQ(g.player.onGround, 1);
  RunFrames(3);
  EXPECT_EQ(g.player.y, 9);
}

TEST_F(PlayerRulesTest, StandingAtEachEndButNotOneColumnOutside) {
  g.platforms[3] = {100, 50, 20, 70, game::Plain};
  struct Case {
    float x;
    float onGround;
  };
  const Case cases[] = {{50, 1}, {70, 1}, {49, 0}, {71, 0}};
  for (const Case& c : cases) {
    g.player.x = c.x;
    g.player.y = 88;
    g.player.onGround = 1;
    // The clear must come first: it drops the flag at 49 and 71, and the standing rules then set
    // it again only where the player lies on the platform.
    game::ClearGroundOutsideSpans(g);
    game::ApplyStandingRules(g);
    EXPECT_EQ(g.player.onGround, c.onGround) << "x " << c.x;
  }
}

TEST_F(PlayerRulesTest, InsideEverySpanAndOnNoPlatformKeepsTheGroundFlag) {
  g.platforms[0] = {21, 150, 0, 250, game::Plain};
  for (float before : {0.0f, 1.0f}) {
    g.player.x = 200;
    g.player.y = 50;
    g.player.onGround = before;
    game::ClearGroundOutsideSpans(g);
    game::ApplyStandingRules(g);
    EXPECT_EQ(g.player.onGround, before);
  }
}

TEST_F(PlayerRulesTest, WalkingPastAnEndStaysOneFrameThenFalls) {
  const Platform ledge{100, 50, 20, 70, game::Plain};
  g.platforms[1] = ledge;
  StandOn(ledge, 71);  // a key move took x one past the end
  // Gravity runs while the flag is still set, so y stays 88 here; the clear comes after it and
  // takes effect in the next frame's gravity.
  RunFrames(1);
  EXPECT_EQ(g.player.y, 88);
  EXPECT_EQ(g.player.onGround, 0);
  RunFrames(1);
  EXPECT_EQ(g.player.y, 89);
}

TEST_F(PlayerRulesTest, GravityIsOffInFlightButStandingStillCounts) {
  const Platform ice{100, 0, 400, 400, game::Slippery};
  g.platforms[1] = ice;
  g.flight = 1;
  g.player.x = 200;
  g.player.y = 88;
  g.player.slideDirection = 2;
  RunFrames(1);
  EXPECT_EQ(g.player.y, 88);
  EXPECT_EQ(g.player.onGround, 1);
  EXPECT_EQ(g.player.x, 201);
  g.player.y = 50;
  g.player.onGround = 0;
  RunFrames(3);
  EXPECT_EQ(g.player.y, 50);
}

// Direction 1 moves left and 2 moves right, one column per step. The tenth step takes x from 191
// to 190 and resets direction and step count together, so later frames on the ice leave x alone.
TEST_F(PlayerRulesTest, SlideRunsTenStepsThenBothCountersReset) {
  const Platform ice{100, 0, 400, 400, game::Slippery};
  g.platforms[1] = ice;
  StandOn(ice, 200);
  g.player.slideDirection = 1;
  RunFrames(9);
  EXPECT_EQ(g.player.x, 191);
  EXPECT_EQ(g.player.slideSteps, 9);
  EXPECT_EQ(g.player.slideDirection, 1);
  RunFrames(1);
  EXPECT_EQ(g.player.x, 190);
  EXPECT_EQ(g.player.slideSteps, 0);
  EXPECT_EQ(g.player.slideDirection, 0);
  RunFrames(5);
  EXPECT_EQ(g.player.x, 190);
}

TEST_F(PlayerRulesTest, BrokenOffSlideFinishesOnTheNextSlipperyPlatform) {
  const Platform first{100, 0, 203, 203, game::Slippery};
  const Platform plain{150, 0, 400, 400, game::Plain};
  const Platform second{200, 0, 400, 400, game::Slippery};
  g.platforms[1] = first;
  g.platforms[2] = plain;
  g.platforms[5] = second;
  StandOn(first, 200);
  g.player.slideDirection = 2;
  RunFrames(4);  // slides to 204, one past the end
  EXPECT_EQ(g.player.x, 204);
  EXPECT_EQ(g.player.slideSteps, 4);

  // StandOn leaves slideDirection and slideSteps untouched, so the four steps already taken carry
  // over and six more complete the ten. The first platform's span misses column 204 and clears the
  // flag each frame, but the standing rules set it again on the plain platform's row.
  StandOn(plain, 204);
  RunFrames(3);  // no slide on plain ground
  EXPECT_EQ(g.player.x, 204);
  EXPECT_EQ(g.player.slideSteps, 4);

  StandOn(second, 204);
  RunFrames(6);
  EXPECT_EQ(g.player.x, 210);
  EXPECT_EQ(g.player.slideSteps, 0);
  EXPECT_EQ(g.player.slideDirection, 0);
}

TEST_F(PlayerRulesTest, TwoSlipperyPlatformsAtOneRowSlideTwiceAFrame) {
  const Platform ice{100, 0, 400, 400, game::Slippery};
  g.platforms[4] = ice;
  g.platforms[9] = ice;
  StandOn(ice, 200);
  g.player.slideDirection = 2;
  RunFrames(1);
  EXPECT_EQ(g.player.x, 202);
  // Each platform gives its own step, so the ten steps are used up in five frames, while the
  // distance stays ten columns.
  RunFrames(4);
  EXPECT_EQ(g.player.x, 210);
  EXPECT_EQ(g.player.slideDirection, 0);
  EXPECT_EQ(g.player.slideSteps, 0);
}

TEST_F(PlayerRulesTest, SlideStepCarriesThePlayerOffALaterPlatformOfThePass) {
  g.platforms[1] = {100, 0, 200, 200, game::Slippery};
  g.platforms[2] = {100, 200, 0, 200, game::Hot};
  StandOn(g.platforms[1], 200);
  g.player.slideDirection = 2;
  // The pass goes through the slots in order and reads x afresh: slot 1 moves the player to 201,
  // so slot 2, which holds only column 200, no longer heats.
  game::ApplyStandingRules(g);
  EXPECT_EQ(g.player.x, 201);
  EXPECT_EQ(g.player.heatTicks, 0);
}

TEST_F(PlayerRulesTest, HeatCostsOneHpEverySixStandingsOverAllHotPlatforms) {
  const Platform hot{100, 0, 400, 400, game::Hot};
  struct Case {
    int hotPlatforms;
    float heatProof;
    float shield;
    int frames;
    float hpLost;
    float ticksLeft;
  };
  const Case cases[] = {
      {1, 0, 0, 5, 0, 5},  {1, 0, 0, 6, 1, 0}, {1, 0, 0, 13, 2, 1},
      {2, 0, 0, 3, 1, 0},  {2, 0, 0, 7, 2, 2}, {1, 0, 1, 6, 1, 0},  // the shield does not stop the heat
      {2, 1, 0, 12, 0, 3},
  };
  // Standings are counted per hot platform: two platforms over 7 frames give 14, which costs 2 hp
  // and leaves 2 ticks. The heat-proof case starts at 3 ticks so that both a count and a reset
  // would show.
  for (const Case& c : cases) {
    g.platforms[1] = hot;
    g.platforms[2] = c.hotPlatforms == 2 ? hot : kOutOfTheWay;
    g.player.hp = 9000;
    g.player.heatTicks = c.heatProof == 1 ? 3 : 0;
    g.heatProof = c.heatProof;
    g.shield = c.shield;
    StandOn(hot, 200);
    RunFrames(c.frames);
    EXPECT_EQ(g.player.hp, 9000 - c.hpLost) << c.hotPlatforms << " hot, " << c.frames << " frames";
    EXPECT_EQ(g.player.heatTicks, c.ticksLeft) << c.hotPlatforms << " hot, " << c.frames << " frames";
  }
}

TEST_F(PlayerRulesTest, WrapLimits) {
  struct Case {
    float x, after;
  };
  // 611 and -11 are the last columns kept. The landing columns are fixed, whatever the overshoot:
  // 612 and 620 both go to 1, -12 and -30 both to 600.
  const Case cases[] = {{611, 611}, {612, 1}, {620, 1}, {-11, -11}, {-12, 600}, {-30, 600}};
  for (const Case& c : cases) {
    g.player.x = c.x;
    game::WrapPlayer(g);
    EXPECT_EQ(g.player.x, c.after) << "from " << c.x;
  }
}

TEST_F(PlayerRulesTest, StandsPastTheRightLimitBeforeTheWrap) {
  const Platform wide{100, 400, 300, 700, game::Plain};
  g.platforms[1] = wide;
  g.player.x = 612;
  g.player.y = 87;  // gravity brings it onto the row
  // Wrapping first would put x at 1, outside the platform's span from 400 to 700, and the flag
  // would stay 0.
  RunFrames(1);
  EXPECT_EQ(g.player.y, 88);
  EXPECT_EQ(g.player.onGround, 1);
  EXPECT_EQ(g.player.x, 1);
}

TEST_F(PlayerRulesTest, FallBelowTheFieldMovesOnlyThePlayerAndActiveEnemies) {
  g.player.x = 200;
  g.player.y = 312;
  EXPECT_FALSE(game::CheckFall(g));
  EXPECT_EQ(g.player.y, 312);

  g.player.y = 313;
  g.player.slideDirection = 2;
  g.player.slideSteps = 4;
  g.player.heatTicks = 5;
  g.pelletEnemy = {1, 1, 3, 40, 200, 0, {41, 200, 1}};
  g.flameEnemy = {17, 0, 0, 50, 150, 0, {}};
  g.orbEnemy = {1, 1, 5, 60, 100, 0, {60, 100, 1}};
  EXPECT_TRUE(game::CheckFall(g));
  EXPECT_EQ(g.player.y, 1);
  EXPECT_EQ(g.pelletEnemy.y, 1);
  EXPECT_EQ(g.flameEnemy.y, 150);
  EXPECT_EQ(g.orbEnemy.y, 1);
  EXPECT_EQ(g.player.x, 200);
  EXPECT_EQ(g.player.slideDirection, 2);
  EXPECT_EQ(g.player.slideSteps, 4);
  EXPECT_EQ(g.player.heatTicks, 5);
  EXPECT_EQ(g.pelletEnemy.projectile.y, 200);
  EXPECT_EQ(g.orbEnemy.projectile.y, 100);
}

// Heat takes the last hit point in the Frame of a fall: that Frame ends at the
// fall without a defeat test, and the next Frame, after the level start, makes it.
TEST_F(PlayerRulesTest, DefeatByHeatInAFallFrameWaitsForTheNextFrame) {
  testing_support::EndScreenCatcher recorder;
  game::BindRuntime(&runtime.rt(), &recorder);
  g.flight = 1;  // keeps the player below the field, on a pressed-down hot platform
  g.platforms[1] = {325, 0, 400, 400, game::Hot};
  g.player.x = 200;
  g.player.y = 313;
  g.player.hp = 1;
  g.player.heatTicks = 5;
  // The sixth heat tick takes hp from 1 to 0, then row 313 counts as a fall and the frame returns
  // before hp is tested.
  EXPECT_EQ(game::RunFrameRules(g), game::FrameEnd::Fell);
  EXPECT_EQ(g.player.hp, 0);
  EXPECT_TRUE(recorder.tunes.empty());
  game::StartLevel(g);
  // StartLevel does not refill hp, so the next frame finds 0 and reaches the end screen, where the
  // catcher throws Ended.
  EXPECT_THROW(game::RunFrameRules(g), testing_support::EndScreenCatcher::Ended);
  EXPECT_EQ(recorder.tunes, std::vector<std::string>{"cbf"});
}

}  // namespace
