#pragma once

namespace rt {

// Code page 437 glyphs, 8 x 16, one byte per row, most significant bit leftmost.
// The screen uses rows 1 to 14 of each (top and bottom rows dropped).
extern const unsigned char kFontGlyphs8x16[256][16];

}  // namespace rt
