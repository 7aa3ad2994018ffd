#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr int kSampleRate = 44100;

// Note letters of either case, octave 4, in half-second slots; anything else is
// skipped. The whole tune as interleaved 16-bit stereo samples (left, right equal).
std::vector<std::int16_t> SynthesizeTune(std::string_view notes);
// How long PlayMusic waits after queueing the tune, in ms: 0.95 of its exact
// length, truncated to whole ms, less 250 while that stays positive; else 0.
std::int64_t TuneWaitMs(std::string_view notes);
std::int64_t WaitMsForSamples(std::size_t interleavedSamples);

}  // namespace rt
