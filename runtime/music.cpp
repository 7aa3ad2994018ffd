#include "runtime/music.h"

#include <cmath>
#include <optional>

namespace rt {

namespace {

// Tempo 120, quarter notes: half a second each, 7/8 sounding and 1/8 silent.
constexpr int kNoteSamples = kSampleRate / 2;
constexpr int kToneSamples = kNoteSamples * 7 / 8;
constexpr int kRestSamples = kNoteSamples / 8;
constexpr int kOctave = 4;
constexpr double kHalfScale = 16384.0;

std::optional<int> SemitoneOf(char letter) {
  switch (letter) {
    case 'c':
    case 'C':
      return 0;
    case 'd':
    case 'D':
      return 2;
    case 'e':
    case 'E':
      return 4;
    case 'f':
    case 'F':
      return 5;
    case 'g':
    case 'G':
      return 7;
    case 'a':
    case 'A':
      return 9;
    case 'b':
    case 'B':
      return 11;
    default:
      return std::nullopt;
  }
}

double FrequencyOf(int semitone) {
  const int n = 12 * kOctave + semitone - 33;
  return 440.0 * std::pow(2.0, n / 12.0);
}

void AppendFrame(std::vector<std::int16_t>& samples, std::int16_t value) {
  samples.push_back(value);  // left
  samples.push_back(value);  // right
}

// Triangle from 0 upwards, reflected at +-1, ending just before its last rise
// through zero so that the note stops on a whole period without a click.
void AppendTone(std::vector<std::int16_t>& samples, double frequency) {
  const double step = 4.0 * frequency / kSampleRate;
  const std::size_t start = samples.size();
  double value = 0;
  double direction = 1;
  std::size_t lastRise = 0;
  for (int i = 0; i < kToneSamples; ++i) {
    if (i > 0) {
      const double previous = value;
      value += direction * step;
      if (value > 1) {
        value = 2 - value;
        direction = -1;
      } else if (value < -1) {
        value = -2 - value;
        direction = 1;
      }
      if (previous < 0 && value >= 0) lastRise = static_cast<std::size_t>(i);
    }
    AppendFrame(samples, static_cast<std::int16_t>(value * kHalfScale));
  }
  if (lastRise > 0) samples.resize(start + 2 * lastRise);
}

}  // namespace

std::vector<std::int16_t> SynthesizeTune(std::string_view notes) {
  std::vector<std::int16_t> samples;
  samples.reserve(notes.size() * 2 * kNoteSamples);
  for (char letter : notes) {
    const std::optional<int> semitone = SemitoneOf(letter);
    if (!semitone) continue;
    AppendTone(samples, FrequencyOf(*semitone));
    for (int i = 0; i < kRestSamples; ++i) AppendFrame(samples, 0);
  }
  return samples;
}

std::int64_t WaitMsForSamples(std::size_t interleavedSamples) {
  const auto frames = static_cast<std::int64_t>(interleavedSamples / 2);
  // 0.95 x the length in ms, truncated once: frames x 950 / 44100 in whole
  // numbers, so that no binary fraction nudges it below a whole ms.
  const std::int64_t wait = frames * 950 / kSampleRate - 250;
  return wait > 0 ? wait : 0;
}

std::int64_t TuneWaitMs(std::string_view notes) { return WaitMsForSamples(SynthesizeTune(notes).size()); }

}  // namespace rt
