/*
 * Compares synthesized tunes with known frame counts and sample values, then checks how long
 * playing one holds up the game. Samples come as interleaved left and right pairs, so sizes are
 * twice the frame counts. The wait is 0.95 of the tune's length less a quarter second, and
 * PlayMusic spends it in short sleeps on the scripted host, whose clock and sleep count the tests
 * read back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/music.h"
#include "runtime/runtime.h"
#include "support/test_runtime.h"

namespace {

constexpr std::size_t kRestFrames = 2756;  // 1/8 of 22050, truncated

// One channel of the interleaved samples.
std::vector<std::int16_t> Left(const std::vector<std::int16_t>& samples) {
  std::vector<std::int16_t> left;
  for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i]);
  return left;
}

TEST(SynthesizeTuneTest, EachNoteIsWholeTrianglePeriodsThenSilence) {
  // Tone frames: 7/8 of 22050 (19293), cut back to the last rise through zero.
  struct Case {
    char letter;
    std::size_t toneFrames;
    std::int16_t lastToneSample;
  };
  // For "c" a period is about 42.14 frames. 457 periods end at 19258.15 and one more would pass
  // 19293, so frames 0 to 19258 sound, and the last lies just below zero at -236.
  const Case cases[] = {{'c', 19259, -236},  {'d', 19260, -803},  {'e', 19266, -743}, {'f', 19290, -69},
                        {'g', 19266, -1979}, {'a', 19269, -1813}, {'b', 19288, -432}};
  for (const Case& c : cases) {
    const std::vector<std::int16_t> samples = rt::SynthesizeTune(std::string(1, c.letter));
    ASSERT_EQ(samples.size(), 2 * (c.toneFrames + kRestFrames)) << c.letter;
    for (std::size_t i = 0; i < samples.size(); i += 2)
      ASSERT_EQ(samples[i], samples[i + 1]) << c.letter << " frame " << i / 2;
    const std::vector<std::int16_t> left = Left(samples);
    EXPECT_EQ(left[0], 0) << c.letter;
    EXPECT_GT(left[1], 0) << c.letter;
    EXPECT_EQ(left[c.toneFrames - 1], c.lastToneSample) << c.letter;
    for (std::size_t i = c.toneFrames; i < left.size(); ++i) ASSERT_EQ(left[i], 0) << c.letter << " frame " << i;
    const std::string upper(1, static_cast<char>(c.letter - 'a' + 'A'));
    EXPECT_EQ(rt::SynthesizeTune(upper), samples) << upper;
  }
}

// "c" is 440 x 2^(15/12) Hz, a rise of 0.0949208 per sample at half of full scale.
TEST(SynthesizeTuneTest, RisesFromZeroAndReflectsAtPlusAndMinusOne) {
  const std::vector<std::int16_t> left = Left(rt::SynthesizeTune("c"));
  const std::vector<std::int16_t> start(left.begin(), left.begin() + 3);
  EXPECT_EQ(start, (std::vector<std::int16_t>{0, 1555, 3110}));
  const std::vector<std::int16_t> top(left.begin() + 8, left.begin() + 14);
  // Frame 10 is 10 x 1555.18 = 15551. Frame 11 would reach 17107, above the peak of 16384, and is
  // mirrored to 32768 - 17107.01, cut to 15660.
  EXPECT_EQ(top, (std::vector<std::int16_t>{12441, 13996, 15551, 15660, 14105, 12550}));
  const std::vector<std::int16_t> bottom(left.begin() + 15158, left.begin() + 15163);
  EXPECT_EQ(bottom, (std::vector<std::int16_t>{-13272, -14827, -16382, -14829, -13274}));
  for (std::int16_t s : left) ASSERT_LE(std::abs(s), 16384);
}

TEST(SynthesizeTuneTest, WholeTunesAndTheirWaits) {
  struct Case {
    std::string notes;
    std::size_t frames;
    std::int64_t waitMs;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"c", 19259 + kRestFrames, 224},  // 499.21 ms x 0.95 = 474.25
      // The length is not cut to whole ms before the 0.95: that would give 1173 and 4020.
      {"cbf", 66105, 1174},         // 1498.98 ms x 0.95 = 1424.03
      {"bbcdcbbgg", 198266, 4021},  // 4495.83 ms x 0.95 = 4271.04
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::SynthesizeTune(c.notes).size(), 2 * c.frames) << c.notes;
    EXPECT_EQ(rt::TuneWaitMs(c.notes), c.waitMs) << c.notes;
  }
}

TEST(SynthesizeTuneTest, NoWaitUntilThe095PartPassesAQuarterSecond) {
  struct Case {
    std::size_t frames;
    std::int64_t waitMs;
  };
  // 11651 frames: 250.98 ms after the 0.95; 11652 frames: 251.01 ms.
  const Case cases[] = {{11025, 0}, {11651, 0}, {11652, 1}, {44100, 700}};
  // WaitMsForSamples counts both channels, hence the doubling. One second, 44100 frames, gives 950
  // - 250 = 700 ms; 11651 frames leave 0.98 ms, which is cut to 0.
  for (const Case& c : cases) EXPECT_EQ(rt::WaitMsForSamples(2 * c.frames), c.waitMs) << c.frames << " frames";
}

class PlayMusicTest : public ::testing::Test {
 protected:
  testing_support::TestRuntime t;
};

TEST_F(PlayMusicTest, QueuesTheWholeTuneThenWaitsInNineMsSlices) {
  struct Case {
    std::string notes;
    std::int64_t waitMs;
  };
  for (const Case& c : {Case{"cbf", 1174}, Case{"bbcdcbbgg", 4021}}) {
    t.sound.queued.clear();
    const std::int64_t start = t.host.monotonicMs = 5000;
    t.host.sleeps = 0;
    rt::PlayMusic(t.rt(), c.notes);
    ASSERT_EQ(t.sound.queued.size(), 1u) << c.notes;
    EXPECT_EQ(t.sound.queued[0], rt::SynthesizeTune(c.notes)) << c.notes;
    EXPECT_EQ(t.host.monotonicMs - start, c.waitMs) << c.notes;
    // Rounded up, because the last slice is shorter: 1174 ms is 130 slices of 9 ms and one of 4,
    // so 131 sleeps. The clock check above shows that the wait does not overshoot.
    EXPECT_EQ(t.host.sleeps, (c.waitMs + 8) / 9) << c.notes;
  }
}

class StopAfterSleeps : public headless::ScriptedHost {
 public:
  StopAfterSleeps(rt::Events& events, int sleepsBeforeStop) : events_(events), left_(sleepsBeforeStop) {}
  void SleepMs(int ms) override {
    // The base class keeps the sleep count that the test reads afterwards.
    ScriptedHost::SleepMs(ms);
    if (--left_ == 0) events_.RequestStop();
  }

 private:
  rt::Events& events_;
  int left_;
};

TEST_F(PlayMusicTest, AStopDuringTheWaitEndsTheGameThreadAtTheNextSlice) {
  StopAfterSleeps host(t.rt().events, 3);
  t.rt().host = &host;
  EXPECT_THROW(rt::PlayMusic(t.rt(), "cbf"), rt::GameThreadStop);
  // The stop is requested inside the third sleep and noticed before a fourth, far short of the 131
  // a full wait takes. The tune was queued before the wait began, so it is still there.
  EXPECT_EQ(host.sleeps, 3);
  EXPECT_EQ(t.sound.queued.size(), 1u);
}

}  // namespace
