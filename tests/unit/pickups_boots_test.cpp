/*
 * Checks the boots that UpdateBoots offers on level 40: where they lie, when the player takes them
 * and what stays afterwards. Each test sets the level number and player position, runs the step
 * and reads the game state and the screen. The same step also turns level 41 into level 1, so some
 * tests build levels around it.
 */
#include <gtest/gtest.h>

#include "pickups_fixture.h"

namespace {

using pickups_testing::PickupsFixture;

constexpr int kBlue = 1;

class BootsTest : public PickupsFixture {};

TEST_F(BootsTest, OfferedAt200And14OnLevel40AndDrawnInBlue) {
  g.levelNumber = 40;
  game::UpdateBoots(g);
  EXPECT_EQ(g.bootsPickup.present, 1);
  EXPECT_EQ(g.bootsPickup.placed, 1);
  EXPECT_EQ(g.bootsPickup.x, 200);
  EXPECT_EQ(g.bootsPickup.y, 14);
  EXPECT_EQ(g.heatProof, 0);
  EXPECT_EQ(runtime.screen().Pixel(200, 14), kBlue);
}

TEST_F(BootsTest, NotOfferedOnOtherLevels) {
  for (float level : {1.0f, 39.0f, 80.0f}) {
    g.levelNumber = level;
    game::UpdateBoots(g);
    EXPECT_EQ(g.bootsPickup.present, 0) << level;
    EXPECT_EQ(g.bootsPickup.placed, 0) << level;
    EXPECT_EQ(g.levelNumber, level);
  }
  EXPECT_EQ(runtime.screen().Pixel(200, 14), 0);
}

struct BootsBoxCase {
  float px, py;
  bool taken;
};

class BootsBoxTest : public PickupsFixture, public ::testing::WithParamInterface<BootsBoxCase> {};

// The box is fixed around the boots at (200, 14): ten columns from x, and rows from 14 - 9 = 5 to
// 14 + 4 = 18, edges included. The cases try its corners and one step beyond each side.
TEST_P(BootsBoxTest, TakenInColumns200To209AndRows5To18) {
  g.levelNumber = 40;
  PutPlayer(GetParam().px, GetParam().py);
  game::UpdateBoots(g);
  EXPECT_EQ(g.heatProof, GetParam().taken ? 1 : 0);
  EXPECT_EQ(g.bootsPickup.present, GetParam().taken ? 0 : 1);
  EXPECT_EQ(g.bootsPickup.placed, GetParam().taken ? 0 : 1);
  // Drawn either way.
  EXPECT_EQ(runtime.screen().Pixel(201, 18), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Edges, BootsBoxTest,
                         ::testing::Values(BootsBoxCase{200, 5, true}, BootsBoxCase{209, 5, true},
                                           BootsBoxCase{200, 18, true}, BootsBoxCase{209, 18, true},
                                           BootsBoxCase{199, 10, false}, BootsBoxCase{210, 10, false},
                                           BootsBoxCase{205, 4, false}, BootsBoxCase{205, 19, false},
                                           // Standing on the start platform.
                                           BootsBoxCase{200, 9, true}, BootsBoxCase{209, 9, true}));

TEST_F(BootsTest, TakenAgainOnLevel40ChangesNothingMore) {
  g.levelNumber = 40;
  PutPlayer(204, 9);
  for (int frame = 0; frame < 3; ++frame) {
    // Cleared in each round, so the blue pixel must come from this round's step and not from an
    // earlier one.
    runtime.screen().Clear();
    game::UpdateBoots(g);
    EXPECT_EQ(g.heatProof, 1);
    EXPECT_EQ(g.bootsPickup.present, 0);
    EXPECT_EQ(runtime.screen().Pixel(200, 14), kBlue) << "placed again and drawn in frame " << frame;
  }
  // Out of the box the boots are offered again, although the player already has their effect.
  PutPlayer(600, 100);
  game::UpdateBoots(g);
  EXPECT_EQ(g.bootsPickup.present, 1);
  EXPECT_EQ(g.heatProof, 1);
}

TEST_F(BootsTest, TheLevelAfter40CountsAsLevel1AndWithdrawsTheBoots) {
  g.levelNumber = 40;
  game::UpdateBoots(g);
  ASSERT_EQ(g.bootsPickup.present, 1);
  runtime.screen().Clear();

  // BuildLevel only counts up to 41; the UpdateBoots call below makes it 1 and withdraws the
  // boots.
  game::BuildLevel(g);  // 41
  runtime.screen().Clear();
  game::UpdateBoots(g);
  EXPECT_EQ(g.levelNumber, 1);
  EXPECT_EQ(g.bootsPickup.present, 0);
  EXPECT_EQ(g.bootsPickup.placed, 0);
  EXPECT_EQ(runtime.screen().Pixel(200, 14), 0) << "not drawn";
  // The place stays written.
  EXPECT_EQ(g.bootsPickup.x, 200);
  EXPECT_EQ(g.bootsPickup.y, 14);

  // The wrapped number is stored in the state, so the next level counts on from 1.
  game::BuildLevel(g);
  game::UpdateBoots(g);
  EXPECT_EQ(g.levelNumber, 2);
}

TEST_F(BootsTest, HeatProofStaysAfterTheWrap) {
  g.heatProof = 1;
  g.levelNumber = 41;
  game::UpdateBoots(g);
  EXPECT_EQ(g.levelNumber, 1);
  EXPECT_EQ(g.heatProof, 1);
}

}  // namespace
