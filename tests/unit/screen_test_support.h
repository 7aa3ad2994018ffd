#pragma once
// Helpers for the screen tests: read back what was drawn.
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "runtime/screen.h"

namespace screen_testing {

using Point = std::pair<int, int>;  // x, y

// Every pixel that is not colour 0.
inline std::set<Point> LitPixels(const rt::Screen& s) {
  std::set<Point> lit;
  for (int y = 0; y < rt::kScreenHeight; ++y)
    for (int x = 0; x < rt::kScreenWidth; ++x)
      if (s.Pixel(x, y) != 0) lit.insert({x, y});
  return lit;
}

// The screen is large; keep it off the stack.
inline std::unique_ptr<rt::Screen> NewScreen() { return std::make_unique<rt::Screen>(); }

inline constexpr float kInf = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace screen_testing
