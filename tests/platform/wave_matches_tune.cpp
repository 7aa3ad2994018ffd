// wave-matches-tune WAV TUNE: exit 0 when the 16-bit stereo 44100 Hz samples in
// WAV, from their first sound on, are rt::SynthesizeTune(TUNE) sample for
// sample with nothing but silence after it; else says where they differ.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/music.h"

namespace {

// Decodes a WAV file into interleaved 16-bit samples, synthesizes the tune in memory and compares
// the two after lining both up on their first nonzero sample. ReadWave walks the chunks with the
// little-endian readers and fills the vector that main hands it. main then makes one pass over the
// tune and a second over what the file holds beyond it. A mismatch or unusable input exits with 1
// and a message on stderr, wrong usage with 2.
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Returns false whatever the message, so ReadWave can report and reject in one statement; in main,
// `Fail(...) ? 0 : 1` therefore comes out as 1.
bool Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  return false;
}

// The interleaved samples of a RIFF WAVE file (plain or extensible format).
bool ReadWave(const char* path, std::vector<std::int16_t>& samples) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return Fail("not a RIFF WAVE file");
  }
  bool haveFormat = false;
  // Starts past the 12-byte RIFF header and goes on only while a whole 8-byte chunk header is
  // left.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    std::size_t size = Le32(chunk + 4);
    const unsigned char* body = chunk + 8;
    std::size_t available = bytes.size() - at - 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      int channels = Le16(body + 2);
      std::uint32_t rate = Le32(body + 4);
      int bits = Le16(body + 14);
      if (channels != 2 || rate != static_cast<std::uint32_t>(rt::kSampleRate) || bits != 16) {
        return Fail("format is " + std::to_string(channels) + " channels, " + std::to_string(rate) + " Hz, " +
                    std::to_string(bits) + " bits");
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The first data chunk ends the walk, so a format chunk placed after it would never be
      // checked.
      if (!haveFormat) return Fail("data before format");
      // A writer cut short leaves the size unset: take what is there.
      if (size > available || size == 0) size = available;
      // An odd last byte is dropped: a size of 7 gives 3 samples.
      samples.resize(size / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(Le16(body + 2 * i));
      return true;
    }
    // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return Fail("no data chunk");
}

// Gives s.size() for an empty or all-zero vector, which main takes as silence.
std::size_t FirstSound(const std::vector<std::int16_t>& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == 0) ++i;
  return i;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wave-matches-tune WAV TUNE\n");
    return 2;
  }
  std::vector<std::int16_t> written;
  if (!ReadWave(argv[1], written)) return 1;
  std::vector<std::int16_t> tune = rt::SynthesizeTune(argv[2]);
  std::size_t tuneStart = FirstSound(tune);
  std::size_t writtenStart = FirstSound(written);
  if (tuneStart == tune.size()) return Fail("the tune is silent") ? 0 : 1;
  if (writtenStart == written.size()) return Fail("the file holds only silence") ? 0 : 1;
  // Even indexes are the left channel. With both starts even, index i means the same channel on
  // both sides.
  if (tuneStart % 2 != 0 || writtenStart % 2 != 0) return Fail("sound starts in the right channel") ? 0 : 1;

  std::size_t length = tune.size() - tuneStart;
  for (std::size_t i = 0; i < length; ++i) {
    std::size_t at = writtenStart + i;
    if (at >= written.size()) {
      std::fprintf(stderr, "the file ends %zu samples into the tune's %zu\n", i, length);
      return 1;
    }
    if (written[at] != tune[tuneStart + i]) {
      std::fprintf(stderr, "sample %zu of the tune (frame %zu): file %d, tune %d\n", i, i / 2, written[at],
                   tune[tuneStart + i]);
      return 1;
    }
  }
  // Zeros after the tune are accepted, however many there are.
  for (std::size_t at = writtenStart + length; at < written.size(); ++at) {
    if (written[at] != 0) {
      std::fprintf(stderr, "sound after the tune's end, %zu samples on: %d\n", at - writtenStart - length, written[at]);
      return 1;
    }
  }
  std::printf("%zu samples equal, from sample %zu of the file\n", length, writtenStart);
  return 0;
}
