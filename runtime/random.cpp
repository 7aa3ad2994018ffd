#include "runtime/random.h"

#include <bit>

namespace rt {

void RandomGenerator::Reseed(double value) {
  const auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32);
  const std::uint32_t middle = (high ^ (high >> 16)) & 0xFFFFu;
  state_ = (middle << 8) | (state_ & 0xFFu);
}

float RandomGenerator::Fraction() {
  state_ = static_cast<std::uint32_t>((std::uint64_t{state_} * 16598013u + 12820163u) & 0xFFFFFFu);
  // Below 2^24, so both the value and the quotient are exact in single precision.
  return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace rt
