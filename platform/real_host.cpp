/*
 * Implements the host's clock, sleep and yield with the standard library and POSIX time calls.
 */
#include "platform/real_host.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

void RealHost::Yield() { std::this_thread::yield(); }

void RealHost::SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::int64_t RealHost::MillisSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second (tm_sec 60) is held at the last millisecond of the day.
  std::int64_t ms = (static_cast<std::int64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 +
                    now.tv_nsec / 1000000;
  return ms > rt::kLastMillisOfDay ? rt::kLastMillisOfDay : ms;
}

// Never runs backwards, but only differences between two readings mean anything.
std::int64_t RealHost::MonotonicMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform
