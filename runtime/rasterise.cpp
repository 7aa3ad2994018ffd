// Lines, single pixels and the circle outline, clipped to the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/rounding.h"
#include "runtime/screen.h"

namespace rt {

namespace {

// Beyond this the exact integer stepping could overflow; such lines step in floating point.
constexpr double kExactLimit = 536870912.0;  // 2^29

std::uint8_t ColourIndex(int colour) { return static_cast<std::uint8_t>(colour & 15); }

bool OnScreen(double x, double y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

// p / q rounded half away from zero, q > 0.
std::int64_t DivideRoundingAway(std::int64_t p, std::int64_t q) {
  return p >= 0 ? (2 * p + q) / (2 * q) : -((-2 * p + q) / (2 * q));
}

// A line in major/minor axis terms: the major coordinate runs m1..m2, one pixel per step.
struct AxisLine {
  double m1, n1, m2, n2;
  bool xMajor;
  int majorLimit() const { return xMajor ? kScreenWidth - 1 : kScreenHeight - 1; }
};

}  // namespace

void Screen::DrawLine(float x1, float y1, float x2, float y2) { DrawLine(x1, y1, x2, y2, kDefaultColour); }

void Screen::DrawLine(float x1, float y1, float x2, float y2, int colour) {
  const std::uint8_t c = ColourIndex(colour);
  const double ax = RoundHalfEven(x1), ay = RoundHalfEven(y1);
  const double bx = RoundHalfEven(x2), by = RoundHalfEven(y2);
  if (std::isnan(ax) || std::isnan(ay) || std::isnan(bx) || std::isnan(by)) {
    MarkChanged();
    return;
  }
  const bool xMajor = std::fabs(bx - ax) > std::fabs(by - ay);
  const AxisLine line = xMajor ? AxisLine{ax, ay, bx, by, true} : AxisLine{ay, ax, by, bx, false};
  // Only the major positions on screen are stepped, however long the line.
  const double lo = std::max(std::min(line.m1, line.m2), 0.0);
  const double hi = std::min(std::max(line.m1, line.m2), static_cast<double>(line.majorLimit()));
  if (lo > hi) {
    MarkChanged();
    return;
  }
  const int first = static_cast<int>(lo), last = static_cast<int>(hi);
  const double dm = line.m2 - line.m1, dn = line.n2 - line.n1;
  auto plot = [&](int m, double n) {
    const double x = xMajor ? m : n, y = xMajor ? n : m;
    if (OnScreen(x, y)) PutPixel(static_cast<int>(x), static_cast<int>(y), c);
  };

  if (dn == 0) {
    if (xMajor) {
      if (line.n1 >= 0 && line.n1 < kScreenHeight) FillSpan(static_cast<int>(line.n1), first, last, c);
    } else {
      for (int m = first; m <= last; ++m) plot(m, line.n1);
    }
  } else if (std::max({std::fabs(line.m1), std::fabs(line.n1), std::fabs(line.m2), std::fabs(line.n2)}) <=
             kExactLimit) {
    // minor = n1 + (m - m1) * dn / dm, exactly, as one fraction over |dm|.
    const auto m1 = static_cast<std::int64_t>(line.m1), n1 = static_cast<std::int64_t>(line.n1);
    auto q = static_cast<std::int64_t>(dm), p = static_cast<std::int64_t>(dn);
    if (q < 0) {
      q = -q;
      p = -p;
    }
    for (int m = first; m <= last; ++m) plot(m, static_cast<double>(DivideRoundingAway(n1 * q + (m - m1) * p, q)));
  } else {
    // Far-off or infinite ends: stepped in floating point from the end nearer the screen,
    // which keeps the on-screen part close to the exact line.
    const bool fromSecond =
        std::max(std::fabs(line.m2), std::fabs(line.n2)) < std::max(std::fabs(line.m1), std::fabs(line.n1));
    const double am = fromSecond ? line.m2 : line.m1, an = fromSecond ? line.n2 : line.n1;
    const double slope = dn / dm;
    for (int m = first; m <= last; ++m) {
      const double n = slope == 0 ? an : an + (m - am) * slope;
      if (std::isfinite(n)) plot(m, std::round(n));
    }
  }
  MarkChanged();
}

void Screen::SetPixel(float x, float y) {
  const double px = RoundHalfEven(x), py = RoundHalfEven(y);
  if (OnScreen(px, py)) PutPixel(static_cast<int>(px), static_cast<int>(py), kDefaultColour);
  MarkChanged();
}

void Screen::DrawCircle(float x, float y, float r, int colour) {
  const std::uint8_t c = ColourIndex(colour);
  const double cx = std::round(x), cy = std::round(y);
  const double rx = std::fabs(static_cast<double>(r)), ry = rx * (350.0 / 480.0);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx)) {
    MarkChanged();
    return;
  }
  auto plot = [&](double px, double py) {
    if (OnScreen(px, py)) PutPixel(static_cast<int>(px), static_cast<int>(py), c);
  };
  // Half the outline's extent along the other axis at offset `d` from the centre.
  auto across = [](double d, double radius, double otherRadius) {
    const double t = radius > 0 ? d / radius : 0;
    return std::round(otherRadius * std::sqrt(std::max(0.0, 1 - t * t)));
  };
  // One sample per on-screen column and one per on-screen row keeps the outline
  // closed where it runs steep or flat, and bounds the work for any radius.
  const double rxWhole = std::round(rx), ryWhole = std::round(ry);
  const int col0 = static_cast<int>(std::clamp(cx - rxWhole, 0.0, 1.0 * kScreenWidth));
  const int col1 = static_cast<int>(std::clamp(cx + rxWhole, -1.0, kScreenWidth - 1.0));
  for (int px = col0; px <= col1; ++px) {
    const double dy = across(px - cx, rx, ry);
    plot(px, cy - dy);
    plot(px, cy + dy);
  }
  const int row0 = static_cast<int>(std::clamp(cy - ryWhole, 0.0, 1.0 * kScreenHeight));
  const int row1 = static_cast<int>(std::clamp(cy + ryWhole, -1.0, kScreenHeight - 1.0));
  for (int py = row0; py <= row1; ++py) {
    const double dx = across(py - cy, ry, rx);
    plot(cx - dx, py);
    plot(cx + dx, py);
  }
  MarkChanged();
}

}  // namespace rt
