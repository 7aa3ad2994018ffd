/*
 * Paints single frames through game::DrawFrame and reads the pixels back. The shared fixture moves
 * platforms and player off the screen, so a test sees just what it places in the game state, plus
 * the status text on the top 14 rows. Tests change the state first, draw once, then compare. The
 * expected layering is clear, platforms by rising index, status text, then the figure over
 * everything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame_drawing.h"
#include "game/game_state.h"
#include "support/screen_checks.h"
#include "support/test_runtime.h"

namespace {

using game::GameState;
using testing_support::ExpectFigure;
using testing_support::ExpectStatusText;
using testing_support::FigureColourAt;

class DrawFrameTest : public ::testing::Test {
 protected:
  DrawFrameTest() {
    // The first value is the row, the second and fourth are the left and right end columns, both
    // drawn. The expected pixels in these tests follow the two ends and not the third value.
    for (game::Platform& p : g.platforms) p = {400, 0, 0, 0, game::Plain};  // below the screen: not drawn
    g.player.x = 300;
    g.player.y = 500;  // off the screen unless a test puts it on
    // Tests that don't set hp rely on 9000: it makes the status text 42 characters long, and they
    // spell that text out.
    g.player.hp = 9000;
  }
  int Pixel(int x, int y) const { return runtime.runtime->screen.Pixel(x, y); }
  // The returned function holds this fixture's address and reads the screen at each call, so it
  // must be used while the fixture lives and after the draw it checks.
  auto PixelFn() const {
    return [this](int x, int y) { return Pixel(x, y); };
  }
  int CountColour(int colour) const {
    int n = 0;
    for (int y = 0; y < rt::kScreenHeight; ++y) {
      for (int x = 0; x < rt::kScreenWidth; ++x) n += Pixel(x, y) == colour;
    }
    return n;
  }

  // DrawFrame receives only the game state yet paints this runtime's screen, so the runtime has to
  // exist before any draw.
  testing_support::TestRuntime runtime;
  GameState g;
};

// The line at row 200 proves that the clear ran, and the platform at row 100 proves that nothing
// was painted after it: either one left on screen would lower the count of colour 0.
TEST_F(DrawFrameTest, AStopRequestEndsDrawingRightAfterTheClear) {
  g.platforms[0] = {100, 0, 0, 639, game::Plain};
  runtime.screen().DrawLine(0, 200, 639, 200, 12);
  runtime.rt().events.RequestStop();
  EXPECT_THROW(game::DrawFrame(g), rt::GameThreadStop);
  EXPECT_EQ(CountColour(0), rt::kScreenWidth * rt::kScreenHeight);
}

// The kills value is the number expected after "emenies left:", and text is compared exactly,
// spelling and trailing blank included.
struct StatusCase {
  float hp, kills, acid;
  std::string text;
};

class StatusLineTest : public DrawFrameTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLineTest, PrintsTheSixPiecesOnTheTopRow) {
  const StatusCase& c = GetParam();
  g.player.hp = c.hp;
  g.kills = c.kills;
  g.acid = c.acid;
  runtime.screen().DrawLine(0, 0, 639, 13, 12);  // the clear must wipe this
  game::DrawFrame(g);
  // The last argument tells which pixels something else covers; here none are, so the whole text
  // is compared.
  ExpectStatusText(PixelFn(), c.text, [](int, int) { return false; });
  for (int y = 0; y < rt::kScreenHeight; ++y) {
    // Characters are 8 pixels wide, so on the text rows the empty area starts after the last one:
    // 42 characters end at column 335 and the check begins at 336. Lower rows are checked from
    // column 0.
    for (int x = y < 14 ? static_cast<int>(c.text.size()) * 8 : 0; x < rt::kScreenWidth; ++x) {
      ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
    }
  }
  // Rows and columns count from 1, so the text has to end with a move to the start of the second
  // row.
  EXPECT_EQ(runtime.screen().CursorRow(), 2);
  EXPECT_EQ(runtime.screen().CursorColumn(), 1);
}

// A number starts with a blank or a minus, so 12 gives "left: 12" but -3 gives "left:-3" with no
// gap after the colon. 10000000 is the first whole number printed in scientific form.
INSTANTIATE_TEST_SUITE_P(Examples, StatusLineTest,
                         ::testing::Values(StatusCase{9000, 0, 0, "hp: 9000  |emenies left: 0  |acid left: 0 "},
                                           StatusCase{8997, 12, -3, "hp: 8997  |emenies left: 12  |acid left:-3 "},
                                           StatusCase{10000000, 12, 10,
                                                      "hp: 1E+07  |emenies left: 12  |acid left: 10 "},
                                           StatusCase{-5, 180, 0, "hp:-5  |emenies left: 180  |acid left: 0 "}));

struct PlatformCase {
  const char* name;
  std::vector<game::Platform> platforms;  // from index 0 on
  std::vector<std::vector<int>> pixels;   // {x, y, colour}
};

class PlatformDrawingTest : public DrawFrameTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformDrawingTest, DrawsEachPlatformInItsColourAndOrder) {
  const PlatformCase& c = GetParam();
  // Platforms past the end of the list keep the fixture's row 400 and stay invisible.
  for (std::size_t i = 0; i < c.platforms.size(); ++i) g.platforms[i] = c.platforms[i];
  game::DrawFrame(g);
  for (const auto& p : c.pixels) EXPECT_EQ(Pixel(p[0], p[1]), p[2]) << "at " << p[0] << "," << p[1];
}

// Where spans share a row the later index wins: on row 21, columns 150 to 250 and 200 to 300
// overlap, so 199 shows 7 while 200 and 250 show 4. In the status text case the 42 characters
// cover columns 0 to 335, which hides the platform up to there and shows it from 336.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformDrawingTest,
    ::testing::Values(
        PlatformCase{"KindsAndBothEnds",
                     {{21, 150, 0, 250, game::Plain}, {40, 10, 5, 15, game::Slippery}, {60, 20, 0, 30, game::Hot}},
                     {{150, 21, 7},
                      {250, 21, 7},
                      {149, 21, 0},
                      {251, 21, 0},
                      {10, 40, 9},
                      {15, 40, 9},
                      {9, 40, 0},
                      {16, 40, 0},
                      {20, 60, 4},
                      {30, 60, 4},
                      {25, 61, 0},
                      {25, 59, 0}}},
        PlatformCase{"ClippedAtTheRightEdge", {{200, 600, 0, 798, game::Plain}}, {{600, 200, 7}, {639, 200, 7}}},
        PlatformCase{"OnePixelWhenTheEndsMeet",
                     {{100, 50, 0, 50, game::Slippery}},
                     {{50, 100, 9}, {49, 100, 0}, {51, 100, 0}, {50, 99, 0}, {50, 101, 0}}},
        PlatformCase{"HigherIndexShowsWhereTheyShare",
                     {{21, 150, 0, 250, game::Plain},
                      {21, 200, 0, 300, game::Hot},
                      {300, 0, 0, 100, game::Hot},
                      {300, 50, 0, 60, game::Slippery}},
                     {{199, 21, 7}, {200, 21, 4}, {250, 21, 4}, {49, 300, 4}, {55, 300, 9}, {61, 300, 4}}},
        PlatformCase{"HiddenUnderTheStatusText", {{5, 0, 0, 600, game::Hot}}, {{335, 5, 0}, {336, 5, 4}, {600, 5, 4}}},
        PlatformCase{"BottomRowShowsBelowItNothing",
                     {{349, 0, 0, 639, game::Slippery}, {350, 0, 0, 639, game::Hot}, {-1, 0, 0, 639, game::Hot}},
                     {{0, 349, 9}, {639, 349, 9}}}),
    [](const ::testing::TestParamInfo<PlatformCase>& param) { return std::string(param.param.name); });

// Blank parts of the characters must hide the platform too, so each column is checked in both
// directions: no platform colour before the text's end, and platform colour from there on. Row 13
// is the last text row.
TEST_F(DrawFrameTest, PlatformsUnderTheStatusTextNeverShowThere) {
  g.platforms[0] = {5, 0, 0, 639, game::Hot};
  g.platforms[1] = {13, 0, 0, 639, game::Slippery};
  game::DrawFrame(g);
  const int textEnd = 42 * 8;  // "hp: 9000  |emenies left: 0  |acid left: 0 "
  for (int x = 0; x < rt::kScreenWidth; ++x) {
    EXPECT_EQ(Pixel(x, 5) == 4, x >= textEnd) << x;
    EXPECT_EQ(Pixel(x, 13) == 9, x >= textEnd) << x;
  }
}

// Each platform misses by one pixel: the row just below the last one (349), a left end just past
// column 639, and a right end just before column 0.
TEST_F(DrawFrameTest, PlatformsOffTheScreenDrawNothing) {
  g.platforms[0] = {350, 0, 0, 639, game::Plain};
  g.platforms[1] = {100, 640, 0, 700, game::Plain};
  g.platforms[2] = {100, -50, 0, -1, game::Plain};
  game::DrawFrame(g);
  EXPECT_EQ(CountColour(7), 0);
}

struct BodyColourCase {
  float shield, acidAvailable, flight;
  int colour;
};

class BodyColourTest : public DrawFrameTest, public ::testing::WithParamInterface<BodyColourCase> {};

// Shield gives 14, available acid 2 and flight 5, and the last of these that is set decides:
// shield with acid gives 2, and flight gives 5 whatever else is set. With none set the colour is
// 7.
TEST_P(BodyColourTest, LaterTestWins) {
  const BodyColourCase& c = GetParam();
  g.shield = c.shield;
  g.acidAvailable = c.acidAvailable;
  g.flight = c.flight;
  // No case expects 3, so a colour that was not recomputed fails the test.
  g.player.bodyColour = 3;  // whatever it held before
  g.player.x = 100;
  g.player.y = 100;
  game::DrawFrame(g);
  // The chosen colour must be stored in the player as well as painted.
  EXPECT_EQ(g.player.bodyColour, static_cast<float>(c.colour));
  ExpectFigure(PixelFn(), 100, 100, c.colour);
}

INSTANTIATE_TEST_SUITE_P(Flags, BodyColourTest,
                         ::testing::Values(BodyColourCase{0, 0, 0, 7}, BodyColourCase{1, 0, 0, 14},
                                           BodyColourCase{0, 1, 0, 2}, BodyColourCase{0, 0, 1, 5},
                                           BodyColourCase{1, 1, 0, 2}, BodyColourCase{1, 0, 1, 5},
                                           BodyColourCase{0, 1, 1, 5}, BodyColourCase{1, 1, 1, 5}));

struct FigureCase {
  const char* name;
  float x, y;
};

class FigureTest : public DrawFrameTest, public ::testing::WithParamInterface<FigureCase> {};

// ExpectFigure checks the figure's own pixels; the loops then check the rest, since FigureColourAt
// gives a negative value for a point outside the figure.
TEST_P(FigureTest, DrawsExactlyTheFigureClippedToTheScreen) {
  const FigureCase& c = GetParam();
  g.player.x = c.x;
  g.player.y = c.y;
  game::DrawFrame(g);
  const int x = static_cast<int>(c.x);
  const int y = static_cast<int>(c.y);
  ExpectFigure(PixelFn(), x, y, 7);
  // Nothing else below the status text.
  for (int py = 14; py < rt::kScreenHeight; ++py) {
    for (int px = 0; px < rt::kScreenWidth; ++px) {
      if (FigureColourAt(x, y, px, py, 7) < 0) {
        ASSERT_EQ(Pixel(px, py), 0) << px << "," << py;
      }
    }
  }
}

// The legs stand at x - 3 and x + 6, which explains the edge values: x = 2 puts the left leg at
// -1, x = -6 puts the right leg at column 0, x = -10 puts it at -4, and x = 634 puts it at 640,
// one past the last column.
INSTANTIATE_TEST_SUITE_P(Places, FigureTest,
                         ::testing::Values(FigureCase{"Inside", 100, 100}, FigureCase{"LeftLegCut", 2, 100},
                                           FigureCase{"CutThroughTheBody", 1, 200},
                                           FigureCase{"OnlyTheRightLeg", -6, 200},
                                           FigureCase{"WhollyOffTheLeft", -10, 200},
                                           FigureCase{"RightLegCut", 634, 100}, FigureCase{"WrapLimitRight", 611, 100},
                                           FigureCase{"AboveTheTop", 300, -5}, FigureCase{"AtTheBottom", 300, 340}),
                         [](const ::testing::TestParamInfo<FigureCase>& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite.
                           return std::string(param.param.name);
                         });

// A cut leg must vanish and not be moved to column 0, although the body still reaches that column
// at row 103.
TEST_F(DrawFrameTest, LeftLegGoneWhenCutAtTheLeftEdge) {
  g.player.x = 2;  // x - 3 is column -1
  g.player.y = 100;
  game::DrawFrame(g);
  for (int py = 109; py <= 112; ++py) {
    EXPECT_EQ(Pixel(0, py), 0);
    EXPECT_EQ(Pixel(8, py), 15);  // the right leg stands
  }
  EXPECT_EQ(Pixel(0, 103), 7);
}

// The feet end at y + 12, the platform's own row. Legs are painted after platforms and are one
// pixel wide, so only columns 97 and 106 turn white and the platform shows between and beside
// them.
TEST_F(DrawFrameTest, LegsStandWhiteOnThePlatformRow) {
  g.platforms[0] = {21, 150, 0, 250, game::Plain};
  g.platforms[1] = {112, 80, 0, 120, game::Slippery};
  g.player.x = 100;
  g.player.y = 100;  // standing: the platform's y - 12
  game::DrawFrame(g);
  EXPECT_EQ(Pixel(97, 112), 15);
  EXPECT_EQ(Pixel(106, 112), 15);
  for (int x = 98; x <= 105; ++x) EXPECT_EQ(Pixel(x, 112), 9) << x;
  EXPECT_EQ(Pixel(96, 112), 9);
  EXPECT_EQ(Pixel(107, 112), 9);
}

// At y = 8 the figure overlaps the text rows. The text is compared only where the figure has no
// pixel, so both checks together fix the figure as the upper layer.
TEST_F(DrawFrameTest, FigureLiesOverTheStatusText) {
  g.platforms[0] = {21, 150, 0, 250, game::Plain};
  g.player.x = 200;
  g.player.y = 8;
  game::DrawFrame(g);
  ExpectFigure(PixelFn(), 200, 8, 7);
  ExpectStatusText(PixelFn(), "hp: 9000  |emenies left: 0  |acid left: 0 ",
                   [](int px, int py) { return FigureColourAt(200, 8, px, py, 7) >= 0; });
}

}  // namespace
