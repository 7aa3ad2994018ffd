/*
 * Draws pickups onto the test screen and compares the set of lit pixels with ASCII art, so a
 * missing, stray or shifted pixel fails alike. The parameterized test takes the four random
 * pickups one at a time and also checks the colour. Two fixture tests do the same for the boots
 * and for pickups at far positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pickups_fixture.h"
#include "screen_test_support.h"

namespace {

using pickups_testing::PickupsFixture;
using screen_testing::LitPixels;
using screen_testing::Point;

// '#' marks a lit pixel; the art's top-left is (x, y + topOffset).
std::set<Point> FromArt(const std::vector<std::string>& art, int x, int y, int topOffset = 0) {
  std::set<Point> lit;
  for (int row = 0; row < static_cast<int>(art.size()); ++row)
    for (int col = 0; col < static_cast<int>(art[row].size()); ++col)
      if (art[row][col] == '#') lit.insert({x + col, y + topOffset + row});
  return lit;
}

const std::vector<std::string> kHeartArt = {
    "####..####", "####..####", "####..####", "..#######.", "...#####..", "....###...",
};
const std::vector<std::string> kFlightArt = {
    "###", "###", "###", "###", "###", "###", "###", ".#.", ".#.",
};
// The acid case pairs this art with topOffset -2: laid at y 234, its two narrow rows land on 232
// and 233 and the wide part starts at 234.
const std::vector<std::string> kAcidArt = {
    ".#.", ".#.", "###", "###", "###", "###", "###", "###", "###",
};
const std::vector<std::string> kBootsArt = {
    "##...", "##...", "##...", "##...", "#####", "#####",
};

struct ShapeCase {
  const char* name;
  game::Pickup game::GameState::*pickup;
  const std::vector<std::string>* art;
  int topOffset;
  int colour;
};

// PickupsFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PickupShapeTest : public PickupsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(PickupShapeTest, DrawsExactlyItsPixelsInItsColour) {
  const ShapeCase& c = GetParam();
  // Only this one lies on the field; the others wait with a roll that is not 1.
  for (int i = 0; i < 3; ++i) NextDraw(7000, 0);
  Lay(g.*c.pickup, 123, 234);
  game::UpdatePickups(g);
  // A leftover draw would mean that the update consumed fewer rolls than the three waiting pickups
  // account for.
  ASSERT_TRUE(clock.queue.empty());
  const auto lit = LitPixels(runtime.screen());
  EXPECT_EQ(lit, FromArt(*c.art, 123, 234, c.topOffset));
  for (const Point& p : lit) EXPECT_EQ(runtime.screen().Pixel(p.first, p.second), c.colour);
}

INSTANTIATE_TEST_SUITE_P(RandomPickups, PickupShapeTest,
                         ::testing::Values(ShapeCase{"heart", &game::GameState::heartPickup, &kHeartArt, 0, 12},
                                           ShapeCase{"shield", &game::GameState::shieldPickup, &kHeartArt, 0, 14},
                                           ShapeCase{"flight", &game::GameState::flightPickup, &kFlightArt, 0, 6},
                                           ShapeCase{"acid", &game::GameState::acidPickup, &kAcidArt, -2, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PickupsFixture, BootsDrawExactlyTheirPixelsInBlue) {
  g.levelNumber = 40;
  game::UpdateBoots(g);
  const auto lit = LitPixels(runtime.screen());
  EXPECT_EQ(lit, FromArt(kBootsArt, 200, 14));
  for (const Point& p : lit) EXPECT_EQ(runtime.screen().Pixel(p.first, p.second), 1);
}

TEST_F(PickupsFixture, TheOutermostPlacesAreDrawnWhole) {
  // Rows 198 to 307 at most.
  for (int i = 0; i < 2; ++i) NextDraw(7000, 0);
  Lay(g.flightPickup, 0, 299);
  Lay(g.acidPickup, 499, 200);
  game::UpdatePickups(g);
  auto expected = FromArt(kFlightArt, 0, 299);
  // merge takes over only points not yet present, but the shapes share no column (0 to 2 against
  // 499 to 501), so the expected set holds both in full.
  expected.merge(FromArt(kAcidArt, 499, 200, -2));
  EXPECT_EQ(LitPixels(runtime.screen()), expected);
  EXPECT_TRUE(clock.queue.empty());
}

}  // namespace
