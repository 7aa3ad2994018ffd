/*
 * Checks that FrameExchange hands over whole frames, the newest one first, and keeps the writer
 * off the buffer the reader holds. The writer brackets its pixels with BeginWrite and EndWrite;
 * the reader gets a slot from TakeNewest, or -1 when nothing newer waits, and holds it until
 * Release. Two tests interleave both roles on one thread, and the last runs them on two.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/frame_exchange.h"

namespace platform {
namespace {

TEST(FrameExchange, ReaderGetsTheNewestFrameAndNeverAnOlderOne) {
  FrameExchange frames(2, 1);
  EXPECT_EQ(frames.TakeNewest(), -1);
  for (std::uint32_t value = 1; value <= 3; ++value) {
    int slot = frames.BeginWrite();
    frames.Pixels(slot)[0] = value;
    frames.EndWrite(slot);
  }
  int shown = frames.TakeNewest();
  ASSERT_GE(shown, 0);
  EXPECT_EQ(static_cast<const FrameExchange&>(frames).Pixels(shown)[0], 3u);
  frames.Release(shown);
  EXPECT_EQ(frames.TakeNewest(), -1);  // frames 1 and 2 are older than the one shown
}

TEST(FrameExchange, WriterNeverTouchesTheBufferBeingShown) {
  FrameExchange frames(1, 1);
  int first = frames.BeginWrite();
  frames.Pixels(first)[0] = 1;
  frames.EndWrite(first);
  int shown = frames.TakeNewest();
  // `shown` stays held throughout, so BeginWrite must keep finding another slot although nobody
  // takes the finished frames.
  for (int i = 0; i < 10; ++i) {
    int slot = frames.BeginWrite();
    EXPECT_NE(slot, shown);
    frames.EndWrite(slot);
  }
  frames.Release(shown);
}

// Every pixel of a frame holds its frame's number: a torn or half-written frame shows as a mix.
TEST(FrameExchange, FramesPassWholeBetweenThreads) {
  constexpr int kPixels = 4096;
  constexpr std::uint32_t kFrames = 20000;
  FrameExchange frames(kPixels, 1);
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (std::uint32_t n = 1; n <= kFrames; ++n) {
      int slot = frames.BeginWrite();
      std::uint32_t* p = frames.Pixels(slot);
      for (int i = 0; i < kPixels; ++i) p[i] = n;
      frames.EndWrite(slot);
    }
    done.store(true, std::memory_order_release);
  });
  std::uint32_t last = 0;
  int taken = 0;
  for (;;) {
    // Read before TakeNewest: if the flag is already set, the last EndWrite has happened, so an
    // empty take means nothing is left. Read afterwards, the last frame could arrive between the
    // two and be missed.
    bool finished = done.load(std::memory_order_acquire);
    int slot = frames.TakeNewest();
    if (slot >= 0) {
      const std::uint32_t* p = static_cast<const FrameExchange&>(frames).Pixels(slot);
      std::uint32_t n = p[0];
      for (int i = 1; i < kPixels; ++i) ASSERT_EQ(p[i], n) << "frame " << n << " torn at " << i;
      ASSERT_GT(n, last);
      last = n;
      ++taken;
      frames.Release(slot);
    } else if (finished) {
      break;
    }
  }
  writer.join();
  EXPECT_EQ(last, kFrames);
  EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace platform
