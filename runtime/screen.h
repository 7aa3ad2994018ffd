#pragma once
// The 640 x 350 screen of palette indices, its palette and the text cursor.
// Written by the game thread, copied by the presentation thread without a lock:
// every shared access is atomic (relaxed), so a copy may catch a half-drawn
// picture but never tears a value.
// Its methods are split by service: screen.cpp (mode, clearing, the pixel store),
// rasterise.cpp (lines, pixels, circle), text.cpp (text and cursor) and
// rgba_copy.cpp (the copy for the presentation).
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 14;
inline constexpr int kDefaultColour = 15;
inline constexpr int kBackgroundColour = 0;

// 0x00RRGGBB of the 16 standard colours.
extern const std::uint32_t kStandardPalette[16];

class Screen {
 public:
  Screen();

  // The 640 x 350 16-colour mode: all colour 0, the standard palette, cursor at row 1, column 1.
  void SetMode();
  // Every pixel to colour 0, cursor to row 1, column 1.
  void Clear();
  void DrawLine(float x1, float y1, float x2, float y2);  // default colour 15
  void DrawLine(float x1, float y1, float x2, float y2, int colour);
  void SetPixel(float x, float y);  // default colour 15
  void DrawCircle(float x, float y, float r, int colour);
  void PrintText(std::string_view text, bool endOfLine);

  // Text cursor, 1-based. Column 81 after a row was filled and row 26 after the bottom
  // row was ended: the next character then wraps, or scrolls the screen up, first.
  int CursorRow() const;
  int CursorColumn() const;
  void SetCursor(int row, int column);
  // Fills text row `row` (1-based) with colour 0 and puts the cursor at its column 1.
  void ClearTextRow(int row);

  std::uint8_t Pixel(int x, int y) const;
  std::uint32_t PaletteRgb(int index) const;

  // Grows with every change of pixels or palette; the presentation skips a copy when unchanged.
  std::uint64_t ChangeCount() const;
  // 640 x 350 pixels as 0xFFRRGGBB (little-endian bytes B, G, R, A), row by row from the top.
  void CopyToRgba(std::uint32_t* out) const;

 private:
  friend struct ScreenTestAccess;
  // The palette lookup of CopyToRgba; the fastest one the processor has is used.
  enum class CopyKernel { Fastest, Avx512, Avx2, Ssse3, Plain };
  // False when the processor lacks the kernel.
  bool CopyWith(CopyKernel kernel, std::uint32_t* out) const;

  static constexpr int kWordsPerRow = kScreenWidth / 8;
  static constexpr int kSegmentWords = 8;  // 64 pixels
  static constexpr int kSegmentsPerRow = kWordsPerRow / kSegmentWords;
  static constexpr std::uint16_t kAllSegments = (1u << kSegmentsPerRow) - 1;

  // Single writer: a plain load and store is enough, released so a copy that sees
  // the new count also sees the pixels drawn before it.
  void MarkChanged() { changes_.store(changes_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

  // Clearing only marks 64-pixel segments blank; a blank segment is zero-filled when it
  // is first drawn on. A frame's clear is then a few hundred stores, not a pass over the screen.
  bool SegmentBlankForWriter(int y, int segment) const { return (blankShadow_[y] >> segment) & 1; }
  void PrepareWord(int y, int word) {
    if (SegmentBlankForWriter(y, word / kSegmentWords)) ZeroFillSegment(y, word / kSegmentWords);
  }
  void ZeroFillSegment(int y, int segment);
  void SetBlankSegments(int y, std::uint16_t blank) {
    blankShadow_[y] = blank;
    blankSegments_[y].store(blank, std::memory_order_release);  // after the words it covers
  }
  void MarkRowsBlank(int y0, int y1);

  // Callers pass on-screen coordinates only.
  void PutPixel(int x, int y, std::uint8_t colour);
  // Columns x0..x1 of row y, both on screen, x0 <= x1.
  void FillSpan(int y, int x0, int x1, std::uint8_t colour);
  void DrawTextCell(int row, int column, unsigned char code);
  void ScrollTextUp();

  // Eight pixels per word, one byte each, the leftmost pixel in the lowest byte.
  alignas(64) std::atomic<std::uint64_t> words_[kScreenWidth * kScreenHeight / 8];
  // Bit s of row y set: segment s of the row is all colour 0 whatever its words hold.
  std::atomic<std::uint16_t> blankSegments_[kScreenHeight];
  std::atomic<std::uint32_t> palette_[16];
  std::atomic<std::uint64_t> changes_{0};
  // Used by the game thread only.
  std::uint16_t blankShadow_[kScreenHeight] = {};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
};

// Number to text as the game prints it: " 0", " 9000", "-3", " .5", " 1E+07".
std::string FormatNumber(float value);
// Nearest whole number, ties to even.
float RoundToInteger(float value);

}  // namespace rt
