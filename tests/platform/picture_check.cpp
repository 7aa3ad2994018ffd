// picture-check SHOT.ppm status | figure X | figure-within LO HI | ground
// Compares a screenshot, already scaled back to 640 x 350, with what the game
// draws at its start: "status" checks the status line and the figure at its
// start column; "figure X" checks only the figure's own pixels, standing on the
// start platform at column X; "figure-within" finds it at some column from LO
// to HI; "ground" checks that the start platform's row is plain from end to
// end, with the figure at its start column. Everything else on the screen is random.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/frame_drawing.h"
#include "game/level.h"
#include "game/new_game.h"
#include "support/test_runtime.h"

namespace {

constexpr int kW = rt::kScreenWidth;
constexpr int kH = rt::kScreenHeight;
constexpr int kStatusColumns = 42;  // "hp: 9000  |emenies left: 0  |acid left: 0 "
constexpr int kHpDigitsColumn = 4;  // 0-based cell of the "9" of 9000
constexpr float kStandingRow = 9;   // the figure's top row on the start platform
// An enemy's cross stays where it stopped, and a pellet comes to rest on the
// figure's column: either can cover a few of the standing figure's pixels for
// good. The figure a column off differs in about twenty.
constexpr int kCoveredFigurePixels = 3;

using Picture = std::vector<std::uint32_t>;  // 0xRRGGBB

// The next header number of a PPM, past blanks and comment lines.
int HeaderNumber(std::istream& in) {
  for (;;) {
    in >> std::ws;
    if (in.peek() != '#') break;
    std::string comment;
    std::getline(in, comment);
  }
  int n = 0;
  in >> n;
  return n;
}

bool ReadPpm(const char* path, Picture& out) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  in >> magic;
  int w = HeaderNumber(in), h = HeaderNumber(in), max = HeaderNumber(in);
  in.get();
  if (!in || magic != "P6" || w != kW || h != kH || max != 255) {
    std::fprintf(stderr, "%s: not a %d x %d 8-bit P6 picture\n", path, kW, kH);
    return false;
  }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(w) * h * 3);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) return false;
  out.resize(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<std::uint32_t>(bytes[3 * i]) << 16 | static_cast<std::uint32_t>(bytes[3 * i + 1]) << 8 |
             bytes[3 * i + 2];
  }
  return true;
}

// The game's first picture with only the start platform (the random ones drawn
// over it again) and the figure standing at `figureX`.
Picture Reference(float figureX) {
  testing_support::TestRuntime runtime;
  game::GameState g{};
  game::NewGame(g);
  game::BuildLevel(g);
  for (int i = 1; i < game::kPlatformCount; ++i) g.platforms[i] = g.platforms[0];
  g.player.x = figureX;
  g.player.y = kStandingRow;
  game::DrawFrame(g);
  std::vector<std::uint32_t> rgba(static_cast<std::size_t>(kW) * kH);
  runtime.screen().CopyToRgba(rgba.data());
  for (std::uint32_t& p : rgba) p &= 0xFFFFFF;
  return rgba;
}

// The figure's body is grey until a pickup gives it the shield's, acid's or flight's colour.
bool Matches(std::uint32_t shot, std::uint32_t expected) {
  if (shot == expected) return true;
  return expected == 0xAAAAAA && (shot == 0xFFFF55 || shot == 0x00AA00 || shot == 0xAA00AA);
}

int CountDifferences(const Picture& shot, const Picture& expected, const std::vector<bool>& mask) {
  int wrong = 0;
  for (std::size_t i = 0; i < shot.size(); ++i) wrong += mask[i] && !Matches(shot[i], expected[i]);
  return wrong;
}

int Compare(const Picture& shot, const Picture& expected, const std::vector<bool>& mask, const char* what) {
  int wrong = 0;
  for (int i = 0; i < kW * kH; ++i) {
    if (!mask[i] || Matches(shot[i], expected[i])) continue;
    if (wrong++ == 0) {
      std::fprintf(stderr, "%s: first difference at (%d, %d): %06X, expected %06X\n", what, i % kW, i / kW, shot[i],
                   expected[i]);
    }
  }
  if (wrong) std::fprintf(stderr, "%s: %d pixels differ\n", what, wrong);
  return wrong;
}

std::vector<bool> FigureMask(float x) {
  Picture with = Reference(x);
  Picture without = Reference(-1000);
  std::vector<bool> mask(with.size());
  for (std::size_t i = 0; i < with.size(); ++i) mask[i] = with[i] != without[i];
  return mask;
}

// The start platform's row from end to end.
std::vector<bool> GroundMask() {
  testing_support::TestRuntime runtime;
  game::GameState g{};
  game::NewGame(g);
  game::BuildLevel(g);
  const game::Platform& start = g.platforms[0];
  std::vector<bool> mask(static_cast<std::size_t>(kW) * kH, false);
  const auto row = static_cast<std::size_t>(start.y) * kW;
  for (auto x = static_cast<std::size_t>(start.x1); x <= static_cast<std::size_t>(start.x2); ++x) mask[row + x] = true;
  return mask;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc >= 3 ? argv[2] : "";
  if (!(argc == 3 && (mode == "status" || mode == "ground")) && !(argc == 4 && mode == "figure") &&
      !(argc == 5 && mode == "figure-within")) {
    std::fprintf(stderr, "usage: picture-check SHOT.ppm status | figure X | figure-within LO HI | ground\n");
    return 2;
  }
  Picture shot;
  if (!ReadPpm(argv[1], shot)) return 2;
  if (mode == "ground") return Compare(shot, Reference(200), GroundMask(), "ground") <= kCoveredFigurePixels ? 0 : 1;
  if (mode == "figure-within") {
    int lo = std::atoi(argv[3]), hi = std::atoi(argv[4]);
    for (int x = lo; x <= hi; ++x) {
      auto fx = static_cast<float>(x);
      if (CountDifferences(shot, Reference(fx), FigureMask(fx)) <= kCoveredFigurePixels) {
        std::printf("figure at column %d\n", x);
        return 0;
      }
    }
    std::fprintf(stderr, "no figure at any column from %d to %d\n", lo, hi);
    return 1;
  }
  float x = mode == "figure" ? std::strtof(argv[3], nullptr) : 200;
  int wrong = Compare(shot, Reference(x), FigureMask(x), "figure");
  if (wrong <= kCoveredFigurePixels) wrong = 0;
  if (mode == "status") {
    std::vector<bool> statusLine(static_cast<std::size_t>(kW) * kH, false);
    for (int y = 0; y < rt::kCellHeight; ++y) {
      for (int c = 0; c < kStatusColumns * rt::kCellWidth; ++c) {
        // The hit points' digits may already have changed: a projectile can hit the
        // figure in the first seconds. Their count stays four.
        bool hpDigit = c >= kHpDigitsColumn * rt::kCellWidth && c < (kHpDigitsColumn + 4) * rt::kCellWidth;
        statusLine[static_cast<std::size_t>(y) * kW + c] = !hpDigit;
      }
    }
    // A pickup or an enemy drawn later may lie over a few of its pixels for a
    // while; a missing, moved or wrongly scaled line differs in far more.
    int checked = 0;
    for (bool m : statusLine) checked += m;
    int covered = Compare(shot, Reference(x), statusLine, "status line");
    if (covered * 100 > checked * 3) wrong += covered;
  }
  return wrong == 0 ? 0 : 1;
}
