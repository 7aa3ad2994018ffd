#pragma once
// First in, first out, at most 15 keys, and the Pause's place among them. One
// producer (the window thread) pushes keys and Pauses; one consumer (the game
// thread) pops keys and waits out pauses. Neither ever waits for the other.
#include <atomic>
#include <cstdint>
#include <optional>

#include "runtime/key_string.h"

namespace rt {

inline constexpr int kKeyBufferCapacity = 15;

class KeyBuffer {
 public:
  // Producer side. The first key after a Pause goes to that pause instead of
  // the buffer (true); any other key is queued (true), or dropped when 15 keys
  // wait (false).
  bool Push(KeyString key);
  // Producer side. True when this Pause starts a wait for the next key; false
  // when an earlier Pause still waits for its key.
  bool PushPause();

  // Consumer side. The oldest key, or nothing.
  std::optional<KeyString> Pop();
  bool Empty() const;
  // Consumer side. The Pauses pushed so far, and the keys they consumed (one
  // each; a Pause still waiting for its key is one ahead).
  std::uint32_t PausesPushed() const { return pauses_.load(std::memory_order_acquire); }
  std::uint32_t PauseKeys() const { return pauseKeys_.load(std::memory_order_acquire); }

 private:
  KeyString slots_[kKeyBufferCapacity + 1];
  std::atomic<std::uint32_t> head_{0};  // next to read
  std::atomic<std::uint32_t> tail_{0};  // next to write
  // Written by the producer only; a Pause waits while pauses_ is ahead of pauseKeys_.
  std::atomic<std::uint32_t> pauses_{0};
  std::atomic<std::uint32_t> pauseKeys_{0};
};

}  // namespace rt
