#pragma once
#include <cstdint>

namespace rt {

// Seconds since midnight in steps of 1/18.2 s, from the milliseconds since midnight.
float TimeOfDayFromMillis(std::int64_t millisSinceMidnight);

}  // namespace rt
