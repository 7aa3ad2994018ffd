// The screen through its palette into 32-bit pixels, for the presentation.

#include "runtime/screen.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SCREEN_HAVE_SSSE3 1
#endif

namespace rt {

namespace {

constexpr int kPixelCount = kScreenWidth * kScreenHeight;
constexpr int kWordCount = kPixelCount / 8;

void CopyPlain(const std::atomic<std::uint64_t>* words, const std::uint32_t* argb, std::uint32_t* out) {
  for (int w = 0; w < kWordCount; ++w) {
    const std::uint64_t eight = words[w].load(std::memory_order_relaxed);
    for (int i = 0; i < 8; ++i) out[8 * w + i] = argb[(eight >> (8 * i)) & 15];
  }
}

#ifdef SCREEN_HAVE_SSSE3
// Sixteen pixels at a time: each colour channel is a 16-entry byte table, looked up by shuffle.
__attribute__((target("ssse3"))) void CopySsse3(const std::atomic<std::uint64_t>* words, const std::uint32_t* argb,
                                                std::uint32_t* out) {
  alignas(16) unsigned char blue[16], green[16], red[16];
  for (int i = 0; i < 16; ++i) {
    blue[i] = static_cast<unsigned char>(argb[i]);
    green[i] = static_cast<unsigned char>(argb[i] >> 8);
    red[i] = static_cast<unsigned char>(argb[i] >> 16);
  }
  const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(blue));
  const __m128i g = _mm_load_si128(reinterpret_cast<const __m128i*>(green));
  const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(red));
  const __m128i low4 = _mm_set1_epi8(15);
  const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
  for (int w = 0; w < kWordCount; w += 2) {
    const auto lo = static_cast<long long>(words[w].load(std::memory_order_relaxed));
    const auto hi = static_cast<long long>(words[w + 1].load(std::memory_order_relaxed));
    const __m128i index = _mm_and_si128(_mm_set_epi64x(hi, lo), low4);
    const __m128i pb = _mm_shuffle_epi8(b, index), pg = _mm_shuffle_epi8(g, index), pr = _mm_shuffle_epi8(r, index);
    const __m128i bgLo = _mm_unpacklo_epi8(pb, pg), bgHi = _mm_unpackhi_epi8(pb, pg);
    const __m128i raLo = _mm_unpacklo_epi8(pr, alpha), raHi = _mm_unpackhi_epi8(pr, alpha);
    __m128i* dst = reinterpret_cast<__m128i*>(out + 8 * w);
    _mm_storeu_si128(dst + 0, _mm_unpacklo_epi16(bgLo, raLo));
    _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(bgLo, raLo));
    _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(bgHi, raHi));
    _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(bgHi, raHi));
  }
}
#endif

}  // namespace

void Screen::CopyToRgba(std::uint32_t* out) const {
  std::uint32_t argb[16];
  for (int i = 0; i < 16; ++i) argb[i] = 0xFF000000u | (palette_[i].load(std::memory_order_relaxed) & 0xFFFFFFu);
#ifdef SCREEN_HAVE_SSSE3
  if (__builtin_cpu_supports("ssse3")) {
    CopySsse3(words_, argb, out);
    return;
  }
#endif
  CopyPlain(words_, argb, out);
}

}  // namespace rt
