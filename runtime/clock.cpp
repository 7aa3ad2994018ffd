#include "runtime/clock.h"

namespace rt {

float TimeOfDayFromMillis(std::int64_t millisSinceMidnight) {
  // s x 18.2 taken exactly as ms x 182 / 10000, so that a tie is seen as one.
  const std::int64_t product = millisSinceMidnight * 182;
  std::int64_t ticks = product / 10000;
  const std::int64_t rest = product % 10000;
  if (rest > 5000 || (rest == 5000 && ticks % 2 != 0)) ++ticks;
  // Divided in double, rounded once to single precision.
  return static_cast<float>(static_cast<double>(ticks) / 18.2);
}

}  // namespace rt
