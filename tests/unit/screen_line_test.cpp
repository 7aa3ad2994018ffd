#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "screen_test_support.h"

namespace {

using screen_testing::kInf;
using screen_testing::kNaN;
using screen_testing::LitPixels;
using screen_testing::NewScreen;
using screen_testing::Point;

struct LineCase {
  const char* name;
  float x1, y1, x2, y2;
  std::set<Point> expected;
};

std::set<Point> Row(int y, int x0, int x1) {
  std::set<Point> p;
  for (int x = x0; x <= x1; ++x) p.insert({x, y});
  return p;
}

std::set<Point> Column(int x, int y0, int y1) {
  std::set<Point> p;
  for (int y = y0; y <= y1; ++y) p.insert({x, y});
  return p;
}

// y = 3 + (x - 2) / 2 up to the right edge, halves rounded up.
std::set<Point> HalfSlopeFrom2And3() {
  std::set<Point> p;
  for (int x = 2; x < rt::kScreenWidth; ++x) p.insert({x, 3 + (x - 1) / 2});
  return p;
}

class DrawLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(DrawLineTest, DrawsExactlyThesePixels) {
  const LineCase& c = GetParam();
  auto screen = NewScreen();
  screen->DrawLine(c.x1, c.y1, c.x2, c.y2, 9);
  EXPECT_EQ(LitPixels(*screen), c.expected);
  // Drawn the other way round the line covers the same pixels.
  auto reversed = NewScreen();
  reversed->DrawLine(c.x2, c.y2, c.x1, c.y1, 9);
  EXPECT_EQ(LitPixels(*reversed), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DrawLineTest,
    testing::Values(LineCase{"Horizontal", 2, 5, 6, 5, Row(5, 2, 6)}, LineCase{"Vertical", 3, 1, 3, 4, Column(3, 1, 4)},
                    LineCase{"SinglePoint", 7, 7, 7, 7, {{7, 7}}},
                    LineCase{"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
                    LineCase{"AntiDiagonal", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
                    // y = x / 4: the half at x = 2 rounds up.
                    LineCase{"Shallow", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
                    // x = y / 4 along the longer y axis.
                    LineCase{"Steep", 0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
                    LineCase{"SteepLeaning", 10, 0, 7, 5, {{10, 0}, {9, 1}, {9, 2}, {8, 3}, {8, 4}, {7, 5}}},
                    // Ends round half to even: 0.5 -> 0, 2.5 -> 2, 3.5 -> 4.
                    LineCase{"EndTiesToEven", 0.5f, 2.5f, 3.5f, 2.5f, Row(2, 0, 4)},
                    LineCase{"EndsRoundToNearest", 1.4f, 0.6f, 2.6f, 0.6f, Row(1, 1, 3)},
                    // y = -1 + x / 2: at x = 1 the half rounds away from zero to -1, off screen.
                    LineCase{"MinorTieAwayFromZero", 0, -1, 4, 1, {{2, 0}, {3, 1}, {4, 1}}},
                    LineCase{"RightEdge", 630, 10, 700, 10, Row(10, 630, 639)},
                    LineCase{"LeftEdge", -5, 349, 5, 349, Row(349, 0, 5)},
                    LineCase{"TopEdge", 10, -3, 10, 3, Column(10, 0, 3)},
                    LineCase{"BottomEdge", 639, 340, 639, 400, Column(639, 340, 349)},
                    LineCase{"CutCorner", -2, 2, 2, -2, {{0, 0}}}, LineCase{"OffLeftAbove", -10, -10, -1, -1, {}},
                    LineCase{"BelowBottom", 0, 350, 639, 350, {}}, LineCase{"OffRight", 640, 0, 700, 100, {}},
                    LineCase{"HugeEnds", -1e30f, 5, 1e30f, 5, Row(5, 0, 639)},
                    LineCase{"InfiniteEnds", -kInf, 7, kInf, 7, Row(7, 0, 639)},
                    LineCase{"InfiniteColumn", 4, kInf, 4, -kInf, Column(4, 0, 349)},
                    // One end on screen, the other beyond any exact stepping: the on-screen part stays true.
                    LineCase{"OneEndHuge", 2, 3, 2e30f, 1e30f, HalfSlopeFrom2And3()},
                    LineCase{"HugeOffScreen", 1e30f, 1e30f, 3e38f, -3e38f, {}}, LineCase{"NaNEnd", 1, 1, kNaN, 5, {}},
                    LineCase{"NaNStart", kNaN, kNaN, 5, 5, {}}),
    [](const testing::TestParamInfo<LineCase>& p) { return std::string(p.param.name); });

TEST(DrawLineTest, ColourAndDefault) {
  auto screen = NewScreen();
  screen->DrawLine(0, 0, 3, 0, 4);
  screen->DrawLine(0, 1, 3, 1);
  screen->DrawLine(1, 0, 1, 1, 9);  // drawn later, lies on top
  EXPECT_EQ(screen->Pixel(0, 0), 4);
  EXPECT_EQ(screen->Pixel(0, 1), 15);
  EXPECT_EQ(screen->Pixel(1, 0), 9);
  EXPECT_EQ(screen->Pixel(1, 1), 9);
}

TEST(DrawLineTest, LongSteepLineThroughTheScreenFollowsItsSlope) {
  // Ends far beyond both edges: only the on-screen rows are stepped.
  auto screen = NewScreen();
  screen->DrawLine(-100000, -200000, 100000, 200000, 2);
  for (int y = 0; y < rt::kScreenHeight; ++y) {
    const int x = (y + 1) / 2;  // x = y / 2, halves rounded up
    EXPECT_EQ(screen->Pixel(x, y), 2) << y;
  }
  EXPECT_EQ(LitPixels(*screen).size(), 350u);
}

TEST(DrawLineTest, FlameShape) {
  // The five lines of the flame projectile, relative to its top-left corner.
  const std::vector<std::string> flame = {
      "#.......#....", "#.##....#...#", ".###...#...#.", ".#.##..#..#..", ".#.##..#.#...", "..##.#.##....",
      "..#.####.....", "..#.###......", "..#.#.#......", "...#.#.#.....", "..##.#.#.....",
  };
  const int ox = 300, oy = 200;
  auto screen = NewScreen();
  screen->DrawLine(ox + 0, oy + 0, ox + 3, oy + 10, 4);
  screen->DrawLine(ox + 2, oy + 1, ox + 5, oy + 10, 4);
  screen->DrawLine(ox + 3, oy + 1, ox + 7, oy + 10, 4);
  screen->DrawLine(ox + 8, oy + 0, ox + 5, oy + 10, 4);
  screen->DrawLine(ox + 12, oy + 1, ox + 2, oy + 10, 4);
  std::set<Point> expected;
  for (int y = 0; y < static_cast<int>(flame.size()); ++y)
    for (int x = 0; x < static_cast<int>(flame[y].size()); ++x)
      if (flame[y][x] == '#') expected.insert({ox + x, oy + y});
  EXPECT_EQ(LitPixels(*screen), expected);
  for (const Point& p : expected) EXPECT_EQ(screen->Pixel(p.first, p.second), 4);
}

// The line as stated, step by step over its whole length: one pixel per step along
// the longer axis (y when equal), the other coordinate exact and rounded half away
// from zero, then only the pixels on the screen kept.
std::set<Point> ModelLine(int x1, int y1, int x2, int y2) {
  const bool xMajor = std::abs(x2 - x1) > std::abs(y2 - y1);
  const int m1 = xMajor ? x1 : y1, m2 = xMajor ? x2 : y2;
  const int n1 = xMajor ? y1 : x1, n2 = xMajor ? y2 : x2;
  const int step = m2 >= m1 ? 1 : -1;
  std::set<Point> pixels;
  for (int m = m1;; m += step) {
    // n = (n1 (m2 - m1) + (n2 - n1)(m - m1)) / (m2 - m1), as p / q with q > 0.
    long long q = m2 - m1, p = static_cast<long long>(n1) * q + static_cast<long long>(n2 - n1) * (m - m1);
    if (q < 0) q = -q, p = -p;
    if (q == 0) q = 1, p = n1;
    const long long away = (2 * std::llabs(p) + q) / (2 * q);
    const int n = static_cast<int>(p < 0 ? -away : away);
    const int x = xMajor ? m : n, y = xMajor ? n : m;
    if (x >= 0 && x < rt::kScreenWidth && y >= 0 && y < rt::kScreenHeight) pixels.insert({x, y});
    if (m == m2) break;
  }
  return pixels;
}

TEST(DrawLineTest, FollowsTheExactLineForManyEnds) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int lo, int hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
  };
  auto screen = NewScreen();
  for (int i = 0; i < 300; ++i) {
    // Short lines near a point, and long ones with ends off the screen.
    const int spread = i % 2 ? 12 : 400;
    const int cx = next(-40, 680), cy = next(-40, 390);
    const int x1 = cx + next(-spread, spread), y1 = cy + next(-spread, spread);
    const int x2 = cx + next(-spread, spread), y2 = cy + next(-spread, spread);
    screen->Clear();
    screen->DrawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), 9);
    ASSERT_EQ(LitPixels(*screen), ModelLine(x1, y1, x2, y2)) << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

struct PixelCase {
  float x, y;
  std::set<Point> expected;
};

TEST(SetPixelTest, RoundsToNearestEvenAndSkipsOffScreen) {
  const PixelCase cases[] = {
      {5, 6, {{5, 6}}},    {2.5f, 3.5f, {{2, 4}}}, {0.49f, 349.4f, {{0, 349}}},
      {639.5f, 0, {}},     {-0.5f, 0, {{0, 0}}},   {-0.51f, 0, {}},
      {0, 349.5f, {}},     {kNaN, 1, {}},          {kInf, 1, {}},
      {1e30f, -1e30f, {}},
  };
  for (const PixelCase& c : cases) {
    auto screen = NewScreen();
    screen->SetPixel(c.x, c.y);
    EXPECT_EQ(LitPixels(*screen), c.expected) << c.x << ", " << c.y;
    for (const Point& p : c.expected) EXPECT_EQ(screen->Pixel(p.first, p.second), 15);
  }
}

}  // namespace
