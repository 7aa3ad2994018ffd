#pragma once
// Three 32-bit frame buffers passed from the presentation thread (the writer)
// to the window thread (the reader) by a state field each. A buffer being
// written is never shown, and the reader never waits for the writer.
#include <atomic>
#include <cstdint>
#include <vector>

namespace platform {

class FrameExchange {
 public:
  static constexpr int kSlotCount = 3;
  FrameExchange(int width, int height);

  // Writer: a buffer to fill (a free one, else the oldest ready one), then hand it over.
  int BeginWrite();
  std::uint32_t* Pixels(int slot) { return slots_[slot].pixels.data(); }
  void EndWrite(int slot);

  // Reader: the newest ready buffer not older than the last one shown, or -1.
  int TakeNewest();
  const std::uint32_t* Pixels(int slot) const { return slots_[slot].pixels.data(); }
  void Release(int slot);

 private:
  enum State : std::uint32_t { kFree, kWriting, kReady, kShown };
  struct Slot {
    std::atomic<std::uint32_t> state{kFree};
    std::atomic<std::uint64_t> sequence{0};
    std::vector<std::uint32_t> pixels;
  };
  bool Claim(int slot, std::uint32_t from, std::uint32_t to);

  Slot slots_[kSlotCount];
  std::uint64_t written_ = 0;    // writer only
  std::uint64_t lastShown_ = 0;  // reader only
};

}  // namespace platform
