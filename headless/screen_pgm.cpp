/*
 * Writes the screen into a string as a binary PGM image, with palette indices as grey values up to
 * 15.
 */
#include "headless/screen_pgm.h"

namespace headless {

std::string ScreenPgm(const rt::Screen& screen) {
  // The size here is fixed text and has to agree with kScreenWidth and kScreenHeight, which bound
  // the loops.
  std::string out = "P5\n640 350\n15\n";
  out.reserve(out.size() + rt::kScreenWidth * rt::kScreenHeight);
  for (int y = 0; y < rt::kScreenHeight; ++y) {
    for (int x = 0; x < rt::kScreenWidth; ++x) out += static_cast<char>(screen.Pixel(x, y));
  }
  return out;
}

}  // namespace headless
