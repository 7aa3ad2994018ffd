// The screen through its palette into 32-bit pixels, for the presentation.
#include <algorithm>

#include "runtime/screen.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Guards both the vector kernels and their selection in CopyWith; on other processors only the
// plain copy is built.
#define SCREEN_HAVE_X86_SIMD 1
#endif

namespace rt {

namespace {

// A word holds eight pixels, one byte each. The screen width has to be a multiple of 64, or these
// divisions would drop the rest of each row, and at most 16 segments fit the 16-bit blank mask.
constexpr int kWordsPerRow = kScreenWidth / 8;
constexpr int kSegmentWords = 8;
constexpr int kSegmentPixels = 64;
constexpr int kSegmentsPerRow = kWordsPerRow / kSegmentWords;

// What each kernel reads: pointers to the live screen words and blank masks, but a private copy of
// the palette, so one picture is drawn with one set of colours throughout.
struct CopySource {
  const std::atomic<std::uint64_t>* words;
  const std::atomic<std::uint16_t>* blankSegments;
  std::uint32_t argb[16];

  // Called once per row before its words are read; the acquire keeps the relaxed word loads that
  // follow from moving ahead of it.
  std::uint16_t BlankSegments(int y) const { return blankSegments[y].load(std::memory_order_acquire); }
};

void CopyPlain(const CopySource& src, std::uint32_t* out) {
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint16_t blank = src.BlankSegments(y);
    const std::atomic<std::uint64_t>* words = src.words + y * kWordsPerRow;
    for (int seg = 0; seg < kSegmentsPerRow; ++seg, out += kSegmentPixels) {
      // Bit 0 stands for the leftmost 64 pixels. A set bit means the segment is filled with colour
      // 0 and its words are not read at all.
      if ((blank >> seg) & 1) {
        std::fill(out, out + kSegmentPixels, src.argb[0]);
        continue;
      }
      for (int w = 0; w < kSegmentWords; ++w) {
        const std::uint64_t eight = words[seg * kSegmentWords + w].load(std::memory_order_relaxed);
        // The lowest byte is the leftmost pixel: a word ending in 0x0207 gives argb[7] first, then
        // argb[2]. The mask keeps the index inside the 16 entries.
        for (int i = 0; i < 8; ++i) out[8 * w + i] = src.argb[(eight >> (8 * i)) & 15];
      }
    }
  }
}

#ifdef SCREEN_HAVE_X86_SIMD
// Sixteen pixels at a time: each colour channel is a 16-entry byte table, looked up by shuffle.
__attribute__((target("ssse3"))) void CopySsse3(const CopySource& src, std::uint32_t* out) {
  alignas(16) unsigned char blue[16], green[16], red[16];
  // Alpha needs no table, since CopyWith sets it to 0xFF in every entry.
  for (int i = 0; i < 16; ++i) {
    blue[i] = static_cast<unsigned char>(src.argb[i]);
    green[i] = static_cast<unsigned char>(src.argb[i] >> 8);
    red[i] = static_cast<unsigned char>(src.argb[i] >> 16);
  }
  const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(blue));
  const __m128i g = _mm_load_si128(reinterpret_cast<const __m128i*>(green));
  const __m128i r = _mm_load_si128(reinterpret_cast<const __m128i*>(red));
  // The shuffle writes zero for an index byte whose top bit is set, so the bytes are cut to 4 bits
  // first.
  const __m128i low4 = _mm_set1_epi8(15);
  const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i background = _mm_set1_epi32(static_cast<int>(src.argb[0]));
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint16_t blank = src.BlankSegments(y);
    const std::atomic<std::uint64_t>* words = src.words + y * kWordsPerRow;
    for (int seg = 0; seg < kSegmentsPerRow; ++seg, out += kSegmentPixels) {
      __m128i* dst = reinterpret_cast<__m128i*>(out);
      if ((blank >> seg) & 1) {
        for (int i = 0; i < kSegmentPixels / 4; ++i) _mm_storeu_si128(dst + i, background);
        continue;
      }
      for (int w = seg * kSegmentWords; w < (seg + 1) * kSegmentWords; w += 2, dst += 4) {
        const auto lo = static_cast<long long>(words[w].load(std::memory_order_relaxed));
        const auto hi = static_cast<long long>(words[w + 1].load(std::memory_order_relaxed));
        // The high half is the first argument, so word w lands in the low lanes and its pixels
        // come out first.
        const __m128i index = _mm_and_si128(_mm_set_epi64x(hi, lo), low4);
        const __m128i pb = _mm_shuffle_epi8(b, index), pg = _mm_shuffle_epi8(g, index);
        const __m128i pr = _mm_shuffle_epi8(r, index);
        // Two rounds of interleaving rebuild the pixels: blue with green and red with alpha as
        // bytes, then those pairs as 16-bit units. In memory each pixel becomes blue, green, red,
        // alpha, which is 0xAARRGGBB on this little-endian processor.
        const __m128i bgLo = _mm_unpacklo_epi8(pb, pg), bgHi = _mm_unpackhi_epi8(pb, pg);
        const __m128i raLo = _mm_unpacklo_epi8(pr, alpha), raHi = _mm_unpackhi_epi8(pr, alpha);
        _mm_storeu_si128(dst + 0, _mm_unpacklo_epi16(bgLo, raLo));
        _mm_storeu_si128(dst + 1, _mm_unpackhi_epi16(bgLo, raLo));
        _mm_storeu_si128(dst + 2, _mm_unpacklo_epi16(bgHi, raHi));
        _mm_storeu_si128(dst + 3, _mm_unpackhi_epi16(bgHi, raHi));
      }
    }
  }
}

// Eight pixels at a time: two 8-entry dword permutes, chosen between by bit 3 of the index.
__attribute__((target("avx2"))) void CopyAvx2(const CopySource& src, std::uint32_t* out) {
  // Unaligned loads, because argb has no promised 32-byte alignment; the stores to out make no
  // such demand either.
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src.argb));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src.argb + 8));
  const __m256i background = _mm256_set1_epi32(static_cast<int>(src.argb[0]));
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint16_t blank = src.BlankSegments(y);
    const std::atomic<std::uint64_t>* words = src.words + y * kWordsPerRow;
    for (int seg = 0; seg < kSegmentsPerRow; ++seg, out += kSegmentPixels) {
      __m256i* dst = reinterpret_cast<__m256i*>(out);
      if ((blank >> seg) & 1) {
        for (int i = 0; i < kSegmentWords; ++i) _mm256_storeu_si256(dst + i, background);
        continue;
      }
      for (int w = 0; w < kSegmentWords; ++w) {
        const auto eight = static_cast<long long>(words[seg * kSegmentWords + w].load(std::memory_order_relaxed));
        const __m256i index = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(eight));
        // The permute looks at the low 3 bits only, so index 13 fetches argb[5] here and argb[13]
        // from the upper half.
        const __m256i fromLow = _mm256_permutevar8x32_epi32(low, index);
        const __m256i fromHigh = _mm256_permutevar8x32_epi32(high, index);
        // Shifting by 28 brings bit 3 to the sign bit, the one bit the blend tests. For index 13
        // it is set, so argb[13] is chosen.
        const __m256 useHigh = _mm256_castsi256_ps(_mm256_slli_epi32(index, 28));
        const __m256 pixels = _mm256_blendv_ps(_mm256_castsi256_ps(fromLow), _mm256_castsi256_ps(fromHigh), useHigh);
        _mm256_storeu_si256(dst + w, _mm256_castps_si256(pixels));
      }
    }
  }
}

// Sixteen pixels at a time: the whole palette fits one register, so one permute looks them up.
__attribute__((target("avx512f"))) void CopyAvx512(const CopySource& src, std::uint32_t* out) {
  const __m512i palette = _mm512_loadu_si512(src.argb);
  const __m512i background = _mm512_set1_epi32(static_cast<int>(src.argb[0]));
  constexpr __mmask16 kAllLanes = 0xFFFF;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint16_t blank = src.BlankSegments(y);
    const std::atomic<std::uint64_t>* words = src.words + y * kWordsPerRow;
    for (int seg = 0; seg < kSegmentsPerRow; ++seg, out += kSegmentPixels) {
      if ((blank >> seg) & 1) {
        for (int i = 0; i < kSegmentPixels; i += 16) _mm512_storeu_si512(out + i, background);
        continue;
      }
      for (int w = 0; w < kSegmentWords; w += 2) {
        const auto lo = static_cast<long long>(words[seg * kSegmentWords + w].load(std::memory_order_relaxed));
        const auto hi = static_cast<long long>(words[seg * kSegmentWords + w + 1].load(std::memory_order_relaxed));
        // The permute reads the low 4 bits of each index, as the other kernels mask them. The
        // zero-masked forms say the same as the plain ones without GCC's undefined-value warning.
        const __m512i index = _mm512_maskz_cvtepu8_epi32(kAllLanes, _mm_set_epi64x(hi, lo));
        // Two words make 16 pixels, so w = 2 writes from pixel 16 of the segment.
        _mm512_storeu_si512(out + 8 * w, _mm512_maskz_permutexvar_epi32(kAllLanes, index, palette));
      }
    }
  }
}
#endif

}  // namespace

void Screen::CopyToRgba(std::uint32_t* out) const { CopyWith(CopyKernel::Fastest, out); }

// Fills out, which must have room for the whole screen, using the kernel asked for. A named kernel
// that can't run here returns false and leaves out untouched; Fastest tries the widest first and
// falls back to the plain copy, so it always succeeds.
bool Screen::CopyWith(CopyKernel kernel, std::uint32_t* out) const {
  CopySource src{words_, blankSegments_, {}};
  // Drops whatever the stored entry has above 24 bits and makes the colour opaque.
  for (int i = 0; i < 16; ++i) src.argb[i] = 0xFF000000u | (palette_[i].load(std::memory_order_relaxed) & 0xFFFFFFu);
  const bool fastest = kernel == CopyKernel::Fastest;
#ifdef SCREEN_HAVE_X86_SIMD
  // The check has to come before the call: each vector kernel is compiled for its own instruction
  // set and would fault on a processor without it.
  if ((fastest || kernel == CopyKernel::Avx512) && __builtin_cpu_supports("avx512f")) {
    CopyAvx512(src, out);
    return true;
  }
  if ((fastest || kernel == CopyKernel::Avx2) && __builtin_cpu_supports("avx2")) {
    CopyAvx2(src, out);
    return true;
  }
  if ((fastest || kernel == CopyKernel::Ssse3) && __builtin_cpu_supports("ssse3")) {
    CopySsse3(src, out);
    return true;
  }
#endif
  // Reached by a named vector kernel only when it is unsupported.
  if (!fastest && kernel != CopyKernel::Plain) return false;
  CopyPlain(src, out);
  return true;
}

}  // namespace rt
