#pragma once
// Rounding the screen services share, independent of the floating-point rounding mode
// and without library calls (they are on every drawing call's path).
#include <cstdint>

namespace rt {

// Nearest whole number, ties to even; NaN, infinities and values of 2^52 and more pass through.
inline double RoundHalfEven(double v) {
  constexpr double kWholeFrom = 4503599627370496.0;  // 2^52
  if (!(v > -kWholeFrom && v < kWholeFrom)) return v;
  double below = static_cast<double>(static_cast<std::int64_t>(v));  // toward zero
  if (below > v) below -= 1;
  const double rest = v - below;  // exact
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return static_cast<std::int64_t>(below) % 2 == 0 ? below : below + 1;
}

}  // namespace rt
