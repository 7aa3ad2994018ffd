/*
 * Keeps the picture as words of eight one-byte pixels, plus a blank bit for each 64-pixel segment
 * that overrides whatever its words hold. Clearing sets only those bits; drawing on part of a
 * blank segment zero-fills it first, and Pixel tests the bit before it reads a word. The writer
 * decides from its own shadow of the bits, while readers load the released copy. SetMode and Clear
 * count their change themselves; PutPixel and FillSpan leave that to their caller.
 */
#include "runtime/screen.h"

namespace rt {

const std::uint32_t kStandardPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {

constexpr std::uint64_t kAllPixels = ~std::uint64_t{0};

// `colour` in every byte of a word.
constexpr std::uint64_t Splat(std::uint8_t colour) { return std::uint64_t{colour} * 0x0101010101010101ull; }

// Bytes first..last (0..7) of a word.
constexpr std::uint64_t ByteMask(int first, int last) {
  // Shifting a 64-bit word by 64 is undefined, so last == 7 takes the full mask. ByteMask(2, 4) is
  // 2^40 - 1 with its lowest 16 bits cleared, 0x000000FFFFFF0000.
  const std::uint64_t upTo = last == 7 ? kAllPixels : (std::uint64_t{1} << (8 * (last + 1))) - 1;
  return upTo & (kAllPixels << (8 * first));
}

}  // namespace

Screen::Screen() { SetMode(); }

void Screen::SetMode() {
  for (int i = 0; i < 16; ++i) palette_[i].store(kStandardPalette[i], std::memory_order_relaxed);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  MarkRowsBlank(0, kScreenHeight - 1);
  MarkChanged();
}

void Screen::Clear() {
  MarkRowsBlank(0, kScreenHeight - 1);
  cursorRow_ = 1;
  cursorColumn_ = 1;
  MarkChanged();
}

void Screen::MarkRowsBlank(int y0, int y1) {
  for (int y = y0; y <= y1; ++y) SetBlankSegments(y, kAllSegments);
}

void Screen::ZeroFillSegment(int y, int segment) {
  std::atomic<std::uint64_t>* words = words_ + y * kWordsPerRow + segment * kSegmentWords;
  // The zeros go in before the bit is cleared with release order, so a reader that acquires the
  // cleared bit cannot see the old pixels.
  for (int w = 0; w < kSegmentWords; ++w) words[w].store(0, std::memory_order_relaxed);
  SetBlankSegments(y, static_cast<std::uint16_t>(blankShadow_[y] & ~(1u << segment)));
}

void Screen::PutPixel(int x, int y, std::uint8_t colour) {
  PrepareWord(y, x / 8);
  std::atomic<std::uint64_t>& word = words_[y * kWordsPerRow + x / 8];
  const int shift = 8 * (x % 8);
  const std::uint64_t old = word.load(std::memory_order_relaxed);
  word.store((old & ~(std::uint64_t{0xFF} << shift)) | (std::uint64_t{colour} << shift), std::memory_order_relaxed);
}

void Screen::FillSpan(int y, int x0, int x1, std::uint8_t colour) {
  std::atomic<std::uint64_t>* row = words_ + y * kWordsPerRow;
  const std::uint64_t fill = Splat(colour);
  const int w0 = x0 / 8, w1 = x1 / 8;
  // Blank segments the span covers whole need no zeros first; they stop being blank once written.
  std::uint16_t coveredBlank = 0;
  // With x0 = 60 and x1 = 200, segments 0 and 3 are zero-filled if blank, since their pixels
  // beside the span must stay 0, while 1 and 2 are only noted. Words 7 to 25 are then written,
  // merging bytes 4..7 of word 7 and byte 0 of word 25.
  for (int seg = w0 / kSegmentWords; seg <= w1 / kSegmentWords; ++seg) {
    if (!SegmentBlankForWriter(y, seg)) continue;
    if (x0 <= seg * 64 && x1 >= seg * 64 + 63)
      coveredBlank = static_cast<std::uint16_t>(coveredBlank | (1u << seg));
    else
      ZeroFillSegment(y, seg);
  }
  for (int w = w0; w <= w1; ++w) {
    const std::uint64_t mask = ByteMask(w == w0 ? x0 % 8 : 0, w == w1 ? x1 % 8 : 7);
    if (mask == kAllPixels) {
      row[w].store(fill, std::memory_order_relaxed);
    } else {
      const std::uint64_t old = row[w].load(std::memory_order_relaxed);
      row[w].store((old & ~mask) | (fill & mask), std::memory_order_relaxed);
    }
  }
  if (coveredBlank) SetBlankSegments(y, static_cast<std::uint16_t>(blankShadow_[y] & ~coveredBlank));
}

std::uint8_t Screen::Pixel(int x, int y) const {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
  if ((blankSegments_[y].load(std::memory_order_acquire) >> (x / 64)) & 1) return 0;
  const std::uint64_t word = words_[y * kWordsPerRow + x / 8].load(std::memory_order_relaxed);
  return static_cast<std::uint8_t>(word >> (8 * (x % 8)));
}

// Only the low four bits of the index count: 17 reads entry 1.
std::uint32_t Screen::PaletteRgb(int index) const { return palette_[index & 15].load(std::memory_order_relaxed); }

std::uint64_t Screen::ChangeCount() const { return changes_.load(std::memory_order_acquire); }

}  // namespace rt
