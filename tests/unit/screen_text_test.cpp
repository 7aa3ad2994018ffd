/*
 * Checks text output against the font table itself: a cell is compared pixel by pixel with the
 * glyph it should show, and whole rows are built from such cells. The tests print pieces of text,
 * then look at both the pixels and the cursor, because the cursor decides where the next piece
 * lands. Between them they cover opaque cells, wrapping at column 80, the delayed scroll at the
 * bottom row and the cursor reset on a clear.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/font.h"
#include "screen_test_support.h"

namespace {

using screen_testing::NewScreen;

// Cell (row, column), 1-based, shows `code`: rows 1..14 of its glyph, 15 on 0.
testing::AssertionResult CellShows(const rt::Screen& s, int row, int column, unsigned char code) {
  for (int i = 0; i < rt::kCellHeight; ++i) {
    // Glyph row i + 1 lands on cell row i, which leaves out the glyph's first and last rows.
    const unsigned char bits = rt::kFontGlyphs8x16[code][i + 1];
    for (int px = 0; px < rt::kCellWidth; ++px) {
      const int x = (column - 1) * rt::kCellWidth + px, y = (row - 1) * rt::kCellHeight + i;
      // The top bit is the leftmost pixel: a row of 0x10 lights px = 3 alone, as 0x80 >> 3 is
      // 0x10.
      const int want = (bits & (0x80 >> px)) ? 15 : 0;
      if (s.Pixel(x, y) != want)
        return testing::AssertionFailure() << "cell " << row << "," << column << " pixel (" << x << "," << y << ") is "
                                           << int(s.Pixel(x, y)) << ", glyph " << int(code);
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult RowShows(const rt::Screen& s, int row, const std::string& text) {
  for (int c = 1; c <= rt::kTextColumns; ++c) {
    // Past the end of the text a space is expected, so stray pixels in the rest of the row fail
    // too. The cast keeps codes above 127 from becoming negative indexes where char is signed.
    const unsigned char code = c <= static_cast<int>(text.size()) ? static_cast<unsigned char>(text[c - 1]) : ' ';
    if (auto r = CellShows(s, row, c, code); !r) return r;
  }
  return testing::AssertionSuccess();
}

TEST(FontTest, TableHoldsCodePage437Glyphs) {
  // The space glyph must be empty, since RowShows relies on it to prove that a row is blank.
  const auto& space = rt::kFontGlyphs8x16[static_cast<unsigned char>(' ')];
  const auto& a = rt::kFontGlyphs8x16[static_cast<unsigned char>('A')];
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(rt::kFontGlyphs8x16[0][i], 0);
    EXPECT_EQ(space[i], 0);
    EXPECT_EQ(rt::kFontGlyphs8x16[219][i], 0xFF);  // full block
  }
  // "A": the apex on row 2, the crossbar on row 7, nothing on the dropped rows.
  EXPECT_EQ(a[2], 0x10);
  EXPECT_EQ(a[7], 0xFE);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[15], 0);
}

TEST(PrintTextTest, StatusLinesCellByCell) {
  struct StatusCase {
    float hp, kills, acid;
    const char* text;
  };
  const StatusCase cases[] = {
      {9000, 0, 0, "hp: 9000  |emenies left: 0  |acid left: 0 "},
      {8997, 12, -3, "hp: 8997  |emenies left: 12  |acid left:-3 "},
      {10000000, 12, 10, "hp: 1E+07  |emenies left: 12  |acid left: 10 "},
  };
  for (const StatusCase& c : cases) {
    auto screen = NewScreen();
    screen->DrawLine(0, 5, 639, 5, 7);  // a platform under the text
    screen->PrintText("hp:", false);
    // FormatNumber supplies the sign place itself: 9000 gives a leading space, while -3 puts its
    // minus there, hence "left:-3" without a gap.
    screen->PrintText(rt::FormatNumber(c.hp) + " ", false);
    screen->PrintText(" |emenies left:", false);
    screen->PrintText(rt::FormatNumber(c.kills) + " ", false);
    screen->PrintText(" |acid left:", false);
    screen->PrintText(rt::FormatNumber(c.acid) + " ", false);
    // An empty piece with a line end adds no cell and just moves the cursor to row 2, column 1.
    screen->PrintText("", true);
    const std::string text = c.text;
    for (int k = 1; k <= static_cast<int>(text.size()); ++k)
      EXPECT_TRUE(CellShows(*screen, 1, k, static_cast<unsigned char>(text[k - 1]))) << c.text;
    // The opaque cells hide the platform; past the text it shows.
    const int end = static_cast<int>(text.size()) * rt::kCellWidth;
    EXPECT_EQ(screen->Pixel(end - 1, 5), 0);
    EXPECT_EQ(screen->Pixel(end, 5), 7);
    EXPECT_EQ(screen->Pixel(639, 5), 7);
    EXPECT_EQ(screen->Pixel(end, 4), 0);
    EXPECT_EQ(screen->CursorRow(), 2);
    EXPECT_EQ(screen->CursorColumn(), 1);
  }
}

TEST(PrintTextTest, CellsAreOpaque) {
  auto screen = NewScreen();
  // Pixel rows 14 to 27 are exactly text row 2. Columns 3 to 5 cover x = 16 to 39, so 15 and 40
  // below are the nearest pixels outside the text.
  for (int y = 14; y < 28; ++y) screen->DrawLine(0, static_cast<float>(y), 639, static_cast<float>(y), 12);
  screen->SetCursor(2, 3);
  screen->PrintText("A \xDB", false);
  EXPECT_TRUE(CellShows(*screen, 2, 3, 'A'));
  EXPECT_TRUE(CellShows(*screen, 2, 4, ' '));
  EXPECT_TRUE(CellShows(*screen, 2, 5, 0xDB));
  EXPECT_EQ(screen->Pixel(15, 20), 12);  // column 2 untouched
  EXPECT_EQ(screen->Pixel(40, 20), 12);  // column 6 untouched
  EXPECT_EQ(screen->CursorColumn(), 6);
}

TEST(PrintTextTest, WrapsAPieceThatWouldPassColumn80) {
  struct WrapCase {
    int column;
    int length;
    int row, columnAfter;  // cursor after printing
  };
  // A piece that starts past column 1 moves down first when column + length - 1 exceeds 80: 75 + 6
  // - 1 is 80 and stays, 75 + 7 - 1 is 81 and moves. Column 81 is the cursor resting after a full
  // row, before any wrap.
  const WrapCase cases[] = {
      {75, 6, 1, 81},  // ends in column 80: stays
      {75, 7, 2, 8},   // would reach column 81: moves first
      {80, 1, 1, 81}, {80, 2, 2, 3}, {2, 79, 1, 81}, {2, 80, 2, 81}, {1, 80, 1, 81},  // column 1 never moves first
      {1, 85, 2, 6},  // the rest runs on into the next row
      {40, 0, 1, 40},
  };
  for (const WrapCase& c : cases) {
    auto screen = NewScreen();
    screen->SetCursor(1, c.column);
    const std::string text(static_cast<std::size_t>(c.length), 'x');
    screen->PrintText(text, false);
    EXPECT_EQ(screen->CursorRow(), c.row) << c.column << "+" << c.length;
    EXPECT_EQ(screen->CursorColumn(), c.columnAfter) << c.column << "+" << c.length;
    // The final row alone does not tell where the piece began: 85 characters from column 1 end on
    // row 2 but start on row 1. A piece that moved first starts at row 2, column 1.
    const int firstRow = c.row == 1 || c.column == 1 ? 1 : 2;
    const int firstColumn = firstRow == 1 ? c.column : 1;
    if (c.length > 0) {
      EXPECT_TRUE(CellShows(*screen, firstRow, firstColumn, 'x')) << c.column << "+" << c.length;
    }
    if (firstRow == 2 && c.column > 1) {
      EXPECT_TRUE(RowShows(*screen, 1, "")) << c.column << "+" << c.length;
    }
  }
}

TEST(PrintTextTest, NextPieceAfterAFullRowStartsTheNextRow) {
  auto screen = NewScreen();
  screen->PrintText(std::string(80, 'a'), false);
  // The cursor rests at column 81 of row 1 here, so "b" goes to row 2 and its line end takes the
  // cursor to row 3.
  screen->PrintText("b", true);
  EXPECT_TRUE(RowShows(*screen, 1, std::string(80, 'a')));
  EXPECT_TRUE(RowShows(*screen, 2, "b"));
  EXPECT_EQ(screen->CursorRow(), 3);
  EXPECT_EQ(screen->CursorColumn(), 1);
}

TEST(PrintTextTest, EndScreenLines) {
  auto screen = NewScreen();
  screen->PrintText("game over :(", true);
  // Clearing the row also puts the cursor at its start, which is why the next piece needs no
  // SetCursor.
  screen->ClearTextRow(25);
  screen->PrintText("Press any key to continue", false);
  EXPECT_TRUE(RowShows(*screen, 1, "game over :("));
  EXPECT_TRUE(RowShows(*screen, 25, "Press any key to continue"));
  for (int row = 2; row < 25; ++row) EXPECT_TRUE(RowShows(*screen, row, ""));
}

TEST(PrintTextTest, BottomRowEndsWithoutScrollingUntilTheNextCharacter) {
  auto screen = NewScreen();
  screen->PrintText("top", true);
  screen->SetCursor(25, 1);
  // The line end on row 25 does not scroll yet, so both rows still stand. The next character moves
  // everything up one row: "top" is lost, "bottom" goes to row 24 and "more" takes row 25.
  screen->PrintText("bottom", true);
  EXPECT_TRUE(RowShows(*screen, 1, "top"));
  EXPECT_TRUE(RowShows(*screen, 25, "bottom"));
  screen->PrintText("more", false);
  EXPECT_TRUE(RowShows(*screen, 1, ""));
  EXPECT_TRUE(RowShows(*screen, 24, "bottom"));
  EXPECT_TRUE(RowShows(*screen, 25, "more"));
  EXPECT_EQ(screen->CursorRow(), 25);
  EXPECT_EQ(screen->CursorColumn(), 5);
}

TEST(PrintTextTest, ClearResetsTheCursor) {
  auto screen = NewScreen();
  screen->PrintText("abc", true);
  // Leaves the cursor at row 2, column 3, so the clear has both its row and its column to reset.
  screen->PrintText("de", false);
  screen->Clear();
  EXPECT_EQ(screen->CursorRow(), 1);
  EXPECT_EQ(screen->CursorColumn(), 1);
  EXPECT_TRUE(RowShows(*screen, 1, ""));
  EXPECT_TRUE(RowShows(*screen, 2, ""));
}

}  // namespace
