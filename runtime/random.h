#pragma once
#include <cstdint>

namespace rt {

// The 24-bit linear congruential generator with its clock reseed.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kStartState = 0x50000;  // 327680
  // Bits 8 to 23 from the upper 32 bits of the double's bit pattern; bits 0 to 7 kept.
  void Reseed(double value);
  // state := state * 16598013 + 12820163 mod 2^24; returns state / 2^24.
  float Fraction();
  std::uint32_t State() const { return state_; }
  void SetState(std::uint32_t state) { state_ = state & 0xFFFFFFu; }

 private:
  std::uint32_t state_ = kStartState;
};

}  // namespace rt
