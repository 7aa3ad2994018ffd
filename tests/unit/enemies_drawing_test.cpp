#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemies_fixture.h"
#include "game/enemies.h"
#include "screen_test_support.h"

namespace {

using enemies_testing::EnemiesFixture;
using game::Enemy;
using game::GameState;
using screen_testing::LitPixels;
using screen_testing::NewScreen;
using screen_testing::Point;

class EnemiesDrawingTest : public EnemiesFixture {
 protected:
  EnemiesDrawingTest() { runtime.screen().Clear(); }

  // Every pixel of the two screens alike.
  void ExpectScreenLike(const rt::Screen& want) {
    int differing = 0;
    for (int y = 0; y < rt::kScreenHeight; ++y)
      for (int x = 0; x < rt::kScreenWidth; ++x)
        if (runtime.screen().Pixel(x, y) != want.Pixel(x, y) && ++differing <= 5)
          ADD_FAILURE() << "at " << x << "," << y << ": " << int(runtime.screen().Pixel(x, y)) << " not "
                        << int(want.Pixel(x, y));
    EXPECT_EQ(differing, 0);
  }
};

struct CrossCase {
  const char* name;
  Enemy GameState::*enemy;
  int colour;
};

class EnemyCrossTest : public EnemiesDrawingTest, public ::testing::WithParamInterface<CrossCase> {};

const CrossCase kCrossCases[] = {
    {"pellet", &GameState::pelletEnemy, 14},
    {"flame", &GameState::flameEnemy, 4},
    {"orb", &GameState::orbEnemy, 5},
};

// Away from its row the enemy draws its cross alone: the two diagonals of an
// 11 x 11 square from its top-left corner.
TEST_P(EnemyCrossTest, CrossIsTwoDiagonalsInTheMembersColour) {
  Enemy& e = g.*GetParam().enemy;
  Active(e, 400, 20);
  game::UpdateEnemies(g);
  const int x = 400, y = 21;  // after its tracking step
  std::set<Point> want;
  for (int i = 0; i <= 10; ++i) {
    want.insert({x + i, y + i});
    want.insert({x + i, y + 10 - i});
  }
  EXPECT_EQ(LitPixels(runtime.screen()), want);
  for (const Point& p : want) EXPECT_EQ(runtime.screen().Pixel(p.first, p.second), GetParam().colour);
}

std::string CrossName(const ::testing::TestParamInfo<CrossCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Members, EnemyCrossTest, ::testing::ValuesIn(kCrossCases), CrossName);

TEST_F(EnemiesDrawingTest, AbsentEnemyAndItsFrozenProjectileAreNotDrawn) {
  g.orbEnemy = {5, 0, 0, 300, 40, 0, {300, 60, 1}};
  ASSERT_TRUE(ForceNextDraw(800, 7));
  g.pelletEnemy.state = 1;  // on the field far off the screen, so the orb rolls first
  g.pelletEnemy.initialised = 1;
  g.pelletEnemy.x = -100;
  g.flameEnemy = g.pelletEnemy;
  game::UpdateEnemies(g);
  EXPECT_TRUE(LitPixels(runtime.screen()).empty());
}

// Each projectile shape at its place after the move, drawn before its own
// cross, the members in pellet, flame, orb order. The scene overlaps them:
// the pellet rests under its own cross's corner, the flame's lines cross the
// pellet enemy's cross and the flame enemy's, the orb's circle its enemy's.
TEST_F(EnemiesDrawingTest, ShapesAndCrossesInTheirDrawingOrder) {
  Active(g.pelletEnemy, 300, 150);
  Active(g.flameEnemy, 302, 150);
  Active(g.orbEnemy, 295, 50);
  game::UpdateEnemies(g);

  auto want = NewScreen();
  want->SetPixel(300, 150);  // the pellet, at rest on the player's column
  want->DrawLine(300, 150, 310, 160, 14);
  want->DrawLine(300, 160, 310, 150, 14);
  const float fx = 301, fy = 150;  // the flame after one step
  want->DrawLine(fx + 0, fy + 0, fx + 3, fy + 10, 4);
  want->DrawLine(fx + 2, fy + 1, fx + 5, fy + 10, 4);
  want->DrawLine(fx + 3, fy + 1, fx + 7, fy + 10, 4);
  want->DrawLine(fx + 8, fy + 0, fx + 5, fy + 10, 4);
  want->DrawLine(fx + 12, fy + 1, fx + 2, fy + 10, 4);
  want->DrawLine(302, 150, 312, 160, 4);
  want->DrawLine(302, 160, 312, 150, 4);
  want->DrawCircle(296, 51, 10, 5);  // the orb after one diagonal step
  want->DrawLine(295, 50, 305, 60, 5);
  want->DrawLine(295, 60, 305, 50, 5);
  ExpectScreenLike(*want);

  EXPECT_EQ(runtime.screen().Pixel(300, 150), 14) << "the cross lies over the resting pellet";
  EXPECT_EQ(runtime.screen().Pixel(313, 151), 4) << "the flame's last line reaches 12 columns right";
  EXPECT_EQ(runtime.screen().Pixel(306, 51), 5) << "the orb's circle, radius 10 across";
}

TEST_F(EnemiesDrawingTest, PelletIsOneWhitePixel) {
  Active(g.pelletEnemy, 320, 150);
  g.pelletEnemy.projectile = {200, 150, 1};
  game::UpdateEnemies(g);
  EXPECT_EQ(runtime.screen().Pixel(201, 150), 15);
  EXPECT_EQ(runtime.screen().Pixel(200, 150), 0);
  EXPECT_EQ(runtime.screen().Pixel(202, 150), 0);
}

}  // namespace
