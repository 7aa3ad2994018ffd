// Text on the 80 x 25 grid of 8 x 14 cells.
#include <algorithm>
#include <array>

#include "runtime/font.h"
#include "runtime/screen.h"

namespace rt {

namespace {

// One glyph row (most significant bit leftmost) as a word of eight pixels, 15 on 0.
constexpr std::array<std::uint64_t, 256> MakeGlyphRowWords() {
  std::array<std::uint64_t, 256> words{};
  for (int bits = 0; bits < 256; ++bits)
    for (int px = 0; px < 8; ++px)
      if (bits & (0x80 >> px)) words[bits] |= std::uint64_t{kDefaultColour} << (8 * px);
  return words;
}
constexpr std::array<std::uint64_t, 256> kGlyphRowWords = MakeGlyphRowWords();

// The 8 x 16 glyphs lose their top and bottom rows in the 14-row cells.
constexpr int kFirstGlyphRow = 1;

}  // namespace

int Screen::CursorRow() const { return cursorRow_; }
int Screen::CursorColumn() const { return cursorColumn_; }

void Screen::SetCursor(int row, int column) {
  cursorRow_ = std::clamp(row, 1, kTextRows);
  cursorColumn_ = std::clamp(column, 1, kTextColumns);
}

void Screen::ClearTextRow(int row) {
  row = std::clamp(row, 1, kTextRows);
  MarkRowsBlank((row - 1) * kCellHeight, row * kCellHeight - 1);
  cursorRow_ = row;
  cursorColumn_ = 1;
  MarkChanged();
}

void Screen::DrawTextCell(int row, int column, unsigned char code) {
  // A cell is exactly one word wide, so each of its rows is one store.
  const int top = (row - 1) * kCellHeight;
  for (int i = 0; i < kCellHeight; ++i) {
    PrepareWord(top + i, column - 1);
    const std::uint64_t pixels = kGlyphRowWords[kFontGlyphs8x16[code][kFirstGlyphRow + i]];
    words_[(top + i) * kWordsPerRow + (column - 1)].store(pixels, std::memory_order_relaxed);
  }
}

void Screen::ScrollTextUp() {
  for (int y = 0; y + kCellHeight < kScreenHeight; ++y) {
    const int from = y + kCellHeight;
    for (int seg = 0; seg < kSegmentsPerRow; ++seg) {
      if (SegmentBlankForWriter(from, seg)) continue;
      for (int w = seg * kSegmentWords; w < (seg + 1) * kSegmentWords; ++w)
        words_[y * kWordsPerRow + w].store(words_[from * kWordsPerRow + w].load(std::memory_order_relaxed),
                                           std::memory_order_relaxed);
    }
    SetBlankSegments(y, blankShadow_[from]);
  }
  MarkRowsBlank(kScreenHeight - kCellHeight, kScreenHeight - 1);
}

void Screen::PrintText(std::string_view text, bool endOfLine) {
  if (cursorColumn_ != 1 &&
      cursorColumn_ - 1 + static_cast<int>(std::min<std::size_t>(text.size(), kTextColumns + 1)) > kTextColumns) {
    ++cursorRow_;
    cursorColumn_ = 1;
  }
  for (const char ch : text) {
    if (cursorColumn_ > kTextColumns) {
      ++cursorRow_;
      cursorColumn_ = 1;
    }
    if (cursorRow_ > kTextRows) {
      ScrollTextUp();
      cursorRow_ = kTextRows;
    }
    DrawTextCell(cursorRow_, cursorColumn_, static_cast<unsigned char>(ch));
    ++cursorColumn_;
  }
  if (endOfLine) {
    ++cursorRow_;
    cursorColumn_ = 1;
  }
  // Past the bottom row the cursor waits on row 26; the next character scrolls.
  cursorRow_ = std::min(cursorRow_, kTextRows + 1);
  MarkChanged();
}

}  // namespace rt
