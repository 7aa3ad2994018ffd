#pragma once
// Pixel checks of the frame picture: the player's figure and the status text.
// `pixel` is any callable (x, y) -> palette index, so they work on a live
// screen and on one a replay left behind.
#include <gtest/gtest.h>

#include <string>

#include "runtime/font.h"
#include "runtime/screen.h"

namespace testing_support {

// The figure as drawn from (x - 3, y): B body colour, W white, '.' untouched.
inline const char* const kFigure[13] = {
    "...BBBB...", "...BBBB...", "...BBBB...", "BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB",
    "WBBBBBBBBW", "WWWWWWWWWW", "W........W", "W........W", "W........W", "W........W",
};

inline bool OnScreen(int x, int y) { return x >= 0 && x < rt::kScreenWidth && y >= 0 && y < rt::kScreenHeight; }

// The colour the figure at (x, y) gives a pixel, or -1 where it draws nothing.
inline int FigureColourAt(int x, int y, int px, int py, int body) {
  const int column = px - (x - 3);
  const int row = py - y;
  if (row < 0 || row >= 13 || column < 0 || column >= 10) return -1;
  const char c = kFigure[row][column];
  return c == 'B' ? body : c == 'W' ? 15 : -1;
}

template <typename PixelFn>
void ExpectFigure(PixelFn pixel, int x, int y, int body) {
  for (int py = y; py < y + 13; ++py) {
    for (int px = x - 3; px < x + 7; ++px) {
      const int want = FigureColourAt(x, y, px, py, body);
      if (want >= 0 && OnScreen(px, py)) {
        EXPECT_EQ(pixel(px, py), want) << "figure pixel " << px << "," << py;
      }
    }
  }
}

// Text row 1 holds `text` from column 1, skipping pixels for which `skip` holds.
template <typename PixelFn, typename SkipFn>
void ExpectStatusText(PixelFn pixel, const std::string& text, SkipFn skip) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto* glyph = rt::kFontGlyphs8x16[static_cast<unsigned char>(text[k])];
    for (int row = 0; row < 14; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        const int px = static_cast<int>(k) * 8 + bit;
        if (skip(px, row)) continue;
        const int want = (glyph[row + 1] >> (7 - bit)) & 1 ? 15 : 0;
        EXPECT_EQ(pixel(px, row), want) << "'" << text[k] << "' (character " << k + 1 << ") at " << px << "," << row;
      }
    }
  }
}

}  // namespace testing_support
