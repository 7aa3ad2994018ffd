/*
 * Passes keys between two threads without a lock: the producer alone moves tail_, the consumer
 * alone moves head_, and each release store pairs with the other side's acquire load. Pauses are
 * counted beside the ring and take no slot.
 */
#include "runtime/key_buffer.h"

namespace rt {

namespace {
// One slot stays free so that a full ring and an empty one look different.
constexpr std::uint32_t kSlots = kKeyBufferCapacity + 1;
constexpr std::uint32_t Next(std::uint32_t index) { return (index + 1) % kSlots; }
}  // namespace

bool KeyBuffer::Push(KeyString key) {
  const std::uint32_t pauses = pauses_.load(std::memory_order_relaxed);
  if (pauseKeys_.load(std::memory_order_relaxed) != pauses) {
    pauseKeys_.store(pauses, std::memory_order_release);  // the key is consumed by the pause
    return true;
  }
  const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
  // With head_ at 0 and tail_ at 15, Next(15) is 0: 15 keys wait and the new one is dropped.
  if (Next(tail) == head_.load(std::memory_order_acquire)) return false;
  slots_[tail] = key;
  tail_.store(Next(tail), std::memory_order_release);
  return true;
}

bool KeyBuffer::PushPause() {
  const std::uint32_t pauses = pauses_.load(std::memory_order_relaxed);
  if (pauseKeys_.load(std::memory_order_relaxed) != pauses) return false;
  pauses_.store(pauses + 1, std::memory_order_release);
  return true;
}

std::optional<KeyString> KeyBuffer::Pop() {
  const std::uint32_t head = head_.load(std::memory_order_relaxed);
  if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
  const KeyString key = slots_[head];
  // Moved only after the key is copied out, since the producer may then refill the slot.
  head_.store(Next(head), std::memory_order_release);
  return key;
}

bool KeyBuffer::Empty() const { return head_.load(std::memory_order_relaxed) == tail_.load(std::memory_order_acquire); }

}  // namespace rt
