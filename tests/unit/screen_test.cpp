/*
 * Checks the screen through its public calls: the palette and blank state that a mode set leaves,
 * clears, the change counter, colour limits and the copy to 32-bit pixels. A test draws on a
 * screen of its own, then reads it back pixel by pixel or through a copy into a plain buffer. The
 * copy kernels are judged against a slow lookup built from Pixel and PaletteRgb, over fixed
 * patterns and seeded random drawings. The last test moves the copy to a second thread, which
 * polls the change counter to learn when there is something new to fetch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "screen_test_support.h"

namespace rt {
// Reaches each palette-copy kernel, not only the one this processor picks.
struct ScreenTestAccess {
  // CopyWith's result is passed on, because the kernel test takes false to mean that this
  // processor lacks the kernel and skips the comparison.
  static bool CopyPlain(const Screen& s, std::uint32_t* out) { return s.CopyWith(Screen::CopyKernel::Plain, out); }
  static bool CopySsse3(const Screen& s, std::uint32_t* out) { return s.CopyWith(Screen::CopyKernel::Ssse3, out); }
  static bool CopyAvx2(const Screen& s, std::uint32_t* out) { return s.CopyWith(Screen::CopyKernel::Avx2, out); }
  static bool CopyAvx512(const Screen& s, std::uint32_t* out) { return s.CopyWith(Screen::CopyKernel::Avx512, out); }
};
}  // namespace rt

namespace {

using screen_testing::LitPixels;
using screen_testing::NewScreen;

TEST(ScreenTest, ModeGivesTheStandardPaletteOnABlankScreen) {
  const std::uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  auto screen = NewScreen();
  // The line and the text come first so that the blank pixels and the cursor at 1,1 are SetMode's
  // doing, not just the state of a new screen.
  screen->DrawLine(0, 0, 639, 349, 3);
  screen->PrintText("abc", false);
  screen->SetMode();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(screen->PaletteRgb(i), expected[i]) << i;
  EXPECT_TRUE(LitPixels(*screen).empty());
  EXPECT_EQ(screen->CursorRow(), 1);
  EXPECT_EQ(screen->CursorColumn(), 1);
}

TEST(ScreenTest, ClearBlanksEveryPixel) {
  auto screen = NewScreen();
  // The colour y % 15 + 1 runs from 1 to 15 and is never 0, so LitPixels must count the whole
  // screen before the clear.
  for (int y = 0; y < rt::kScreenHeight; ++y)
    screen->DrawLine(0, static_cast<float>(y), 639, static_cast<float>(y), y % 15 + 1);
  EXPECT_EQ(LitPixels(*screen).size(), static_cast<std::size_t>(rt::kScreenWidth * rt::kScreenHeight));
  screen->Clear();
  EXPECT_TRUE(LitPixels(*screen).empty());
  // Drawing after the clear leaves everything else cleared, whatever the alignment.
  std::set<screen_testing::Point> drawn;
  for (int y = 0; y < rt::kScreenHeight; ++y) {
    screen->SetPixel(static_cast<float>(y), static_cast<float>(y));
    drawn.insert({y, y});
  }
  // The spans meet multiples of 64 in different ways: 64 to 127 fills one such block exactly, 60
  // to 200 starts and ends inside blocks, 500 to 575 ends on a block's last pixel, and 130 to 130
  // is a single pixel.
  const int spans[][2] = {{60, 200}, {64, 127}, {0, 639}, {130, 130}, {500, 575}};
  for (int i = 0; i < 5; ++i) {
    const int y = 100 + 7 * i;
    screen->DrawLine(static_cast<float>(spans[i][0]), static_cast<float>(y), static_cast<float>(spans[i][1]),
                     static_cast<float>(y), 6);
    // A span may cross the diagonal, as row 100 does at x = 100; the set keeps that pixel once.
    for (int x = spans[i][0]; x <= spans[i][1]; ++x) drawn.insert({x, y});
  }
  EXPECT_EQ(LitPixels(*screen), drawn);
}

TEST(ScreenTest, PixelOffTheScreenReadsAsBackground) {
  auto screen = NewScreen();
  // With row 0 lit, a read clamped to the nearest edge would give 4 instead of 0 for the first
  // three checks.
  screen->DrawLine(0, 0, 639, 0, 4);
  EXPECT_EQ(screen->Pixel(-1, 0), 0);
  EXPECT_EQ(screen->Pixel(640, 0), 0);
  EXPECT_EQ(screen->Pixel(0, -1), 0);
  EXPECT_EQ(screen->Pixel(0, 350), 0);
}

TEST(ScreenTest, ColoursStayWithinThePalette) {
  auto screen = NewScreen();
  // Both 20 and -1 lie outside 0 to 15. The test fixes just the upper bound of what is stored, not
  // which colour they turn into.
  screen->DrawLine(0, 0, 9, 0, 20);
  screen->DrawCircle(50, 50, 5, -1);
  for (const auto& [x, y] : LitPixels(*screen)) EXPECT_LT(screen->Pixel(x, y), 16);
}

TEST(ScreenTest, EveryDrawingCallCountsAsAChange) {
  auto screen = NewScreen();
  std::uint64_t last = screen->ChangeCount();
  // Compares with the count at the previous call and then remembers the new one, so each check
  // covers the calls made since the last check. Growth by any amount will do.
  auto grew = [&] {
    const std::uint64_t now = screen->ChangeCount();
    const bool g = now > last;
    last = now;
    return g;
  };
  screen->Clear();
  EXPECT_TRUE(grew());
  screen->DrawLine(1, 1, 5, 5);
  EXPECT_TRUE(grew());
  screen->DrawLine(1, 1, 5, 5, 3);
  EXPECT_TRUE(grew());
  screen->SetPixel(3, 3);
  EXPECT_TRUE(grew());
  screen->DrawCircle(50, 50, 10, 5);
  EXPECT_TRUE(grew());
  screen->PrintText("x", false);
  EXPECT_TRUE(grew());
  screen->ClearTextRow(25);
  EXPECT_TRUE(grew());
  screen->SetMode();
  EXPECT_TRUE(grew());
  (void)screen->Pixel(3, 3);
  // Reading a pixel must leave the counter alone.
  EXPECT_FALSE(grew());
}

// Draws something of every colour in every position of the 8-pixel words.
void DrawColourPattern(rt::Screen& s) {
  for (int y = 0; y < rt::kScreenHeight; ++y)
    for (int x = 0; x < rt::kScreenWidth; x += 7) {
      // Seven-pixel segments shift against the 8-pixel words: x = 0, 7 and 14 start at places 0, 7
      // and 6. The colour moves on by one per segment and per row, and the last segment, 637 to
      // 643, runs off the right edge.
      s.DrawLine(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 6), static_cast<float>(y),
                 (x / 7 + y) % 16);
    }
  s.PrintText("Copy me", false);
}

// Lines, dots, circles, text and clears at random, on and off the screen: blank and
// drawn segments side by side, every colour at every place of a word.
std::unique_ptr<rt::Screen> RandomScreen(std::mt19937& random) {
  // The generator is shared by reference, so successive calls give different screens. C++ leaves
  // the order of argument evaluation open, so the drawings may differ between compilers; the
  // kernel test therefore works out its expected pixels from each finished screen.
  auto s = NewScreen();
  std::uniform_int_distribution<int> x(-40, 680), y(-40, 390), colour(0, 15), what(0, 9), count(1, 400);
  auto at = [&](std::uniform_int_distribution<int>& d) { return static_cast<float>(d(random)); };
  for (int i = 0, n = count(random); i < n; ++i) {
    // Of the ten values, one each goes to a clear, a circle and a text, two to a dot and the other
    // five to a line.
    switch (what(random)) {
      case 0:
        s->Clear();
        break;
      case 1:
        s->DrawCircle(at(x), at(y), static_cast<float>(colour(random) * 12), colour(random));
        break;
      case 2:
        s->PrintText("Copy me", what(random) < 5);
        break;
      case 3:
      case 4: {
        // The point is drawn from the generator once and used for both ends, which makes the line
        // a single dot.
        const float px = at(x), py = at(y);
        s->DrawLine(px, py, px, py, colour(random));
        break;
      }
      default:
        s->DrawLine(at(x), at(y), at(x), at(y), colour(random));
        break;
    }
  }
  return s;
}

TEST(ScreenTest, EveryCopyKernelLooksUpThePalette) {
  using Copy = bool (*)(const rt::Screen&, std::uint32_t*);
  // The lambda captures nothing, so it converts to the same function pointer type as the static
  // methods. It returns true because CopyToRgba has no result to pass on.
  const struct {
    const char* name;
    Copy copy;
  } kernels[] = {
      {"fastest",
       [](const rt::Screen& s, std::uint32_t* out) {
         s.CopyToRgba(out);
         return true;
       }},
      {"plain", rt::ScreenTestAccess::CopyPlain},
      {"ssse3", rt::ScreenTestAccess::CopySsse3},
      {"avx2", rt::ScreenTestAccess::CopyAvx2},
      {"avx512", rt::ScreenTestAccess::CopyAvx512},
  };
  std::vector<std::unique_ptr<rt::Screen>> screens;
  screens.push_back(NewScreen());
  DrawColourPattern(*screens.back());
  // After a clear, parts of the screen are blank until drawn on; they copy as colour 0.
  screens.push_back(NewScreen());
  DrawColourPattern(*screens.back());
  screens.back()->Clear();
  screens.back()->DrawLine(70, 3, 300, 3, 9);
  screens.back()->DrawCircle(320, 175, 100, 14);
  screens.back()->PrintText("partly drawn", true);
  std::mt19937 random(15);
  for (int i = 0; i < 40; ++i) screens.push_back(RandomScreen(random));

  std::vector<std::uint32_t> want(rt::kScreenWidth * rt::kScreenHeight), out(want.size());
  for (std::size_t n = 0; n < screens.size(); ++n) {
    const rt::Screen& screen = *screens[n];
    for (int y = 0; y < rt::kScreenHeight; ++y)
      for (int x = 0; x < rt::kScreenWidth; ++x)
        want[y * rt::kScreenWidth + x] = 0xFF000000u | screen.PaletteRgb(screen.Pixel(x, y));
    for (const auto& k : kernels) {
      // The filler's top byte is 0x12 while expected pixels have 0xFF there, so a pixel the kernel
      // failed to write cannot match, nor can one left over from the kernel before.
      std::fill(out.begin(), out.end(), 0x12345678u);
      if (!k.copy(screen, out.data())) continue;  // not on this processor
      // The index of the first wrong pixel, or out.size() when all agree. The message turns it
      // back into x,y: index 1285 is 5,2 on a 640-wide screen.
      const auto at = std::mismatch(out.begin(), out.end(), want.begin()).first - out.begin();
      ASSERT_EQ(at, static_cast<std::ptrdiff_t>(out.size()))
          << k.name << " on screen " << n << " at " << at % rt::kScreenWidth << "," << at / rt::kScreenWidth;
    }
  }
}

// The game draws straight onto the screen the presentation copies, with no
// second buffer: a copy taken in the middle of a Frame shows it as far as it has got.
TEST(ScreenTest, ACopyInTheMiddleOfAFrameShowsItAsFarAsItIsDrawn) {
  auto screen = NewScreen();
  screen->SetMode();
  std::vector<std::uint32_t> out(rt::kScreenWidth * rt::kScreenHeight);
  // Holds the buffer by reference, so it reads whichever copy was made last.
  auto shown = [&out](int x, int y) { return out[static_cast<std::size_t>(y * rt::kScreenWidth + x)]; };
  const std::uint32_t black = 0xFF000000u | screen->PaletteRgb(0);
  const std::uint32_t grey = 0xFF000000u | screen->PaletteRgb(7);
  // The last Frame: two platforms.
  screen->DrawLine(150, 21, 250, 21, 7);
  screen->DrawLine(300, 100, 310, 100, 7);
  // The next one, copied right after its clear and again after its first platform.
  screen->Clear();
  screen->CopyToRgba(out.data());
  EXPECT_EQ(shown(200, 21), black);
  EXPECT_EQ(shown(305, 100), black);
  screen->DrawLine(150, 21, 250, 21, 7);
  screen->CopyToRgba(out.data());
  EXPECT_EQ(shown(200, 21), grey);
  // The second platform was lit in the last Frame but is not redrawn yet, so it must be black
  // here.
  EXPECT_EQ(shown(305, 100), black);
}

TEST(ScreenTest, CopiesWhileDrawingShowOnlyPaletteColours) {
  // The presentation copies without a lock while the game draws; run under
  // ThreadSanitizer this shows every shared access is well defined.
  auto screen = NewScreen();
  std::atomic<bool> done{false};
  std::thread presenter([&] {
    std::vector<std::uint32_t> out(rt::kScreenWidth * rt::kScreenHeight);
    std::uint64_t seen = 0;
    while (!done.load()) {
      const std::uint64_t now = screen->ChangeCount();
      // Without a change since the last copy there is nothing new to check, so the loop goes
      // straight back to testing done.
      if (now == seen) continue;
      seen = now;
      screen->CopyToRgba(out.data());
      // A step of 97 shares no factor with the width of 640, so the samples drift across the
      // columns; 2310 of the 224000 pixels are checked per copy.
      for (std::size_t i = 0; i < out.size(); i += 97) {
        bool known = false;
        for (int c = 0; c < 16; ++c) known |= out[i] == (0xFF000000u | screen->PaletteRgb(c));
        // A copy may mix old and new drawing, so the check is just that the value is one of the 16
        // palette entries. A failed ASSERT leaves this lambda alone, which ends the thread and
        // still lets join return.
        ASSERT_TRUE(known) << i;
      }
    }
  });
  for (int frame = 0; frame < 40; ++frame) {
    screen->Clear();
    for (int i = 0; i < 14; ++i)
      screen->DrawLine(static_cast<float>(10 * i), static_cast<float>(20 * i + 21), static_cast<float>(10 * i + 100),
                       static_cast<float>(20 * i + 21), i % 3 == 0 ? 7 : 9);
    screen->PrintText("hp:" + rt::FormatNumber(static_cast<float>(frame)), true);
    screen->DrawCircle(static_cast<float>(frame * 5), 100, 10, 5);
    screen->SetPixel(static_cast<float>(frame), 200);
  }
  // Must come before the join, since the presenter loops until it sees this flag.
  done.store(true);
  presenter.join();
}

}  // namespace
