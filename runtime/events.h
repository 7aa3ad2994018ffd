#pragma once
// What other threads ask of the game thread: stop, pause, a failure to report.
// The game looks at the pending flag at every step boundary (one relaxed load)
// and calls CheckEvents only when it is set.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace rt {

// Thrown on the game thread to end it for good at a step boundary.
struct GameThreadStop {};

class Events {
 public:
  bool Pending() const { return pending_.load(std::memory_order_relaxed) != 0; }

  // Any thread.
  void RequestStop();
  void RequestPause();
  // A runtime failure to be reported at the next step boundary.
  void ReportError(int errorNumber, std::string message);

  bool StopRequested() const;

 private:
  friend struct EventsAccess;
  enum : std::uint32_t { kStop = 1, kPause = 2, kError = 4 };
  std::atomic<std::uint32_t> pending_{0};
  std::mutex errorMutex_;
  int errorNumber_ = 0;
  std::string errorMessage_;
};

}  // namespace rt
