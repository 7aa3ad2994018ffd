#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr int kSampleRate = 44100;

// The whole tune as interleaved 16-bit stereo samples (left, right equal).
std::vector<std::int16_t> SynthesizeTune(std::string_view notes);
// How long PlayMusic waits after queueing the tune, in ms.
std::int64_t TuneWaitMs(std::string_view notes);

}  // namespace rt
