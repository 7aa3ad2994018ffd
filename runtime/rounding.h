#pragma once
// Rounding the screen services share, independent of the floating-point rounding mode.
#include <cmath>

namespace rt {

// Nearest whole number, ties to even; NaN and infinities pass through.
inline double RoundHalfEven(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return v;  // 2^52 and above are whole already
  const double below = std::floor(v);
  const double rest = v - below;  // exact
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace rt
