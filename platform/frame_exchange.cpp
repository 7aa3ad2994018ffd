#include "platform/frame_exchange.h"

namespace platform {

FrameExchange::FrameExchange(int width, int height) {
  for (Slot& s : slots_)
    s.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
}

bool FrameExchange::Claim(int slot, std::uint32_t from, std::uint32_t to) {
  // Acquire: the pixels were last touched by the other side before it let go of the buffer.
  return slots_[slot].state.compare_exchange_strong(from, to, std::memory_order_acquire, std::memory_order_relaxed);
}

int FrameExchange::BeginWrite() {
  for (;;) {
    for (int i = 0; i < kSlotCount; ++i) {
      if (Claim(i, kFree, kWriting)) return i;
    }
    // No free buffer: overwrite the oldest frame the reader has not taken yet.
    int oldest = -1;
    for (int i = 0; i < kSlotCount; ++i) {
      if (slots_[i].state.load(std::memory_order_relaxed) != kReady) continue;
      if (oldest < 0 || slots_[i].sequence.load(std::memory_order_relaxed) <
                            slots_[oldest].sequence.load(std::memory_order_relaxed)) {
        oldest = i;
      }
    }
    if (oldest >= 0 && Claim(oldest, kReady, kWriting)) return oldest;
    // The reader took it meanwhile and holds at most one buffer: look again.
  }
}

void FrameExchange::EndWrite(int slot) {
  slots_[slot].sequence.store(++written_, std::memory_order_relaxed);
  slots_[slot].state.store(kReady, std::memory_order_release);
}

int FrameExchange::TakeNewest() {
  for (;;) {
    int newest = -1;
    std::uint64_t newestSequence = lastShown_;
    for (int i = 0; i < kSlotCount; ++i) {
      if (slots_[i].state.load(std::memory_order_relaxed) != kReady) continue;
      std::uint64_t sequence = slots_[i].sequence.load(std::memory_order_relaxed);
      if (sequence > newestSequence) {
        newest = i;
        newestSequence = sequence;
      }
    }
    if (newest < 0) return -1;
    if (!Claim(newest, kReady, kShown)) continue;  // the writer took it back for a newer frame
    std::uint64_t sequence = slots_[newest].sequence.load(std::memory_order_relaxed);
    if (sequence <= lastShown_) {
      Release(newest);
      continue;
    }
    lastShown_ = sequence;
    return newest;
  }
}

void FrameExchange::Release(int slot) { slots_[slot].state.store(kFree, std::memory_order_release); }

}  // namespace platform
