#pragma once
// First in, first out, at most 15 keys. One producer (the window thread), one
// consumer (the game thread); neither ever waits for the other.
#include <atomic>
#include <cstdint>
#include <optional>

#include "runtime/key_string.h"

namespace rt {

inline constexpr int kKeyBufferCapacity = 15;

class KeyBuffer {
 public:
  // Producer side. False (and the key dropped) when 15 keys wait.
  bool Push(KeyString key);
  // Consumer side. The oldest key, or nothing.
  std::optional<KeyString> Pop();
  bool Empty() const;

 private:
  KeyString slots_[kKeyBufferCapacity + 1];
  std::atomic<std::uint32_t> head_{0};  // next to read
  std::atomic<std::uint32_t> tail_{0};  // next to write
};

}  // namespace rt
