/*
 * Judges circles by the pixels they leave. A test draws on a blank screen, LitPixels collects
 * every pixel that is not colour 0, and ExtentOf reduces that set to a bounding box with known
 * edges. The box fixes size and position, while the mirror and neighbour checks on the same set
 * fix the shape. A leftover pixel would count as outline, so circles do not share a screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screen_test_support.h"

namespace {

using screen_testing::kInf;
using screen_testing::kNaN;
using screen_testing::LitPixels;
using screen_testing::NewScreen;
using screen_testing::Point;

struct Extent {
  int left, right, top, bottom;
};

Extent ExtentOf(const std::set<Point>& pixels) {
  // Starts inverted so that the first pixel sets all four edges. An empty set keeps left 640 and
  // right -1, which no drawn circle can give.
  Extent e{rt::kScreenWidth, -1, rt::kScreenHeight, -1};
  for (const auto& [x, y] : pixels) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.top = std::min(e.top, y);
    e.bottom = std::max(e.bottom, y);
  }
  return e;
}

TEST(DrawCircleTest, RadiusTenSpans21ColumnsAnd15Rows) {
  auto screen = NewScreen();
  screen->DrawCircle(100, 100, 10, 5);
  const auto lit = LitPixels(*screen);
  const Extent e = ExtentOf(lit);
  EXPECT_EQ(e.left, 90);
  EXPECT_EQ(e.right, 110);
  EXPECT_EQ(e.top, 93);
  EXPECT_EQ(e.bottom, 107);
  // An outline: the ends of both axes are drawn, the centre is not.
  for (const Point& p : {Point{90, 100}, Point{110, 100}, Point{100, 93}, Point{100, 107}})
    EXPECT_EQ(screen->Pixel(p.first, p.second), 5) << p.first << "," << p.second;
  EXPECT_EQ(screen->Pixel(100, 100), 0);
  // Symmetric about both axes.
  for (const auto& [x, y] : lit) {
    EXPECT_TRUE(lit.count({200 - x, y}));
    EXPECT_TRUE(lit.count({x, 200 - y}));
  }
}

TEST(DrawCircleTest, CentreRoundsHalfAwayFromZero) {
  auto screen = NewScreen();
  // 100.5 becomes 101 and 50.5 becomes 51, giving columns 91 to 111 and rows 44 to 58. Half to
  // even would shift every edge by one.
  screen->DrawCircle(100.5f, 50.5f, 10, 5);
  const Extent e = ExtentOf(LitPixels(*screen));
  EXPECT_EQ(e.left, 91);
  EXPECT_EQ(e.right, 111);
  EXPECT_EQ(e.top, 44);
  EXPECT_EQ(e.bottom, 58);
}

TEST(DrawCircleTest, OutlineIsClosedForManyRadii) {
  for (int r = 1; r <= 60; ++r) {
    auto screen = NewScreen();
    screen->DrawCircle(320, 175, static_cast<float>(r), 3);
    const auto lit = LitPixels(*screen);
    const Extent e = ExtentOf(lit);
    // Even r = 60 covers just columns 260 to 380, so no screen edge shortens the width.
    EXPECT_EQ(e.right - e.left + 1, 2 * r + 1) << r;
    // Every outline pixel touches at least two others (8-neighbourhood): no gaps, no stray ends.
    for (const auto& [x, y] : lit) {
      int neighbours = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && lit.count({x + dx, y + dy})) ++neighbours;
      EXPECT_GE(neighbours, 2) << "r " << r << " at " << x << "," << y;
    }
  }
}

TEST(DrawCircleTest, OffScreenPartsAreSkipped) {
  auto corner = NewScreen();
  corner->DrawCircle(0, 0, 10, 5);
  const Extent e = ExtentOf(LitPixels(*corner));
  EXPECT_EQ(e.left, 0);
  EXPECT_EQ(e.right, 10);
  EXPECT_EQ(e.top, 0);
  EXPECT_EQ(e.bottom, 7);
  EXPECT_EQ(corner->Pixel(10, 0), 5);
  EXPECT_EQ(corner->Pixel(0, 7), 5);

  auto bottomRight = NewScreen();
  bottomRight->DrawCircle(645, 352, 10, 5);
  // Row 349 is 3 above the centre, where the outline is 9 columns out.
  const Extent b = ExtentOf(LitPixels(*bottomRight));
  // The outline's leftmost column, 635, lies on rows near 352, below the screen, so the visible
  // edge is 645 - 9 = 636.
  EXPECT_EQ(b.left, 636);
  EXPECT_EQ(b.bottom, 349);
}

TEST(DrawCircleTest, AbsurdArgumentsDrawOnlyOnScreenOrNothing) {
  struct Case {
    float x, y, r;
    bool drawsSomething;
  };
  const Case cases[] = {
      {320, 175, 0, true},      {320, 175, -10, true},   {-1e30f, 100, 10, false}, {100, 1e30f, 10, false},
      {320, 175, 1e30f, false}, {320, 175, kInf, false}, {kNaN, 100, 10, false},   {100, 100, kNaN, false},
      {-kInf, 0, 5, false},     {320, 1000, 900, true},
  };
  // A zero or negative radius still draws. In the last case the centre is 651 rows below row 349,
  // yet the outline reaches the screen.
  for (const Case& c : cases) {
    auto screen = NewScreen();
    screen->DrawCircle(c.x, c.y, c.r, 5);
    EXPECT_EQ(!LitPixels(*screen).empty(), c.drawsSomething) << c.x << "," << c.y << " r " << c.r;
  }
}

}  // namespace
