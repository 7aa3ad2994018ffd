#pragma once
// The real clock, sleep and processor yield.
#include "runtime/host.h"

namespace platform {

class RealHost : public rt::Host {
 public:
  void Yield() override;
  void SleepMs(int ms) override;
  std::int64_t MillisSinceMidnight() override;
  std::int64_t MonotonicMs() override;
};

}  // namespace platform
