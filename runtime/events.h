#pragma once
// What other threads ask of the game thread: stop, pause, a failure to report.
// The game looks at the pending flag at every step boundary (one relaxed load)
// and calls CheckEvents only when it is set.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "runtime/exit_status.h"

namespace rt {

// Thrown on the game thread to end it for good at a step boundary; the thread
// entry catches it and returns.
struct GameThreadStop {};

// The error number shown under "Critical Error #" for an exhausted allocation.
inline constexpr int kOutOfMemoryErrorNumber = 7;

struct RuntimeError {
  int number = 0;
  std::string message;
};

class Events {
 public:
  bool Pending() const { return pending_.load(std::memory_order_relaxed) != 0; }

  // Any thread.
  void RequestStop();
  // Only through PressPause, which marks the Pause's place among the keys.
  void RequestPause();
  // A runtime failure to be reported at the next step boundary.
  void ReportError(int errorNumber, std::string message);

  bool StopRequested() const;

  // Game thread, inside CheckEvents.
  // True once per pause request; the request is cleared.
  bool TakePause();
  // The pending error, cleared as it is taken.
  std::optional<RuntimeError> TakeError();

  // The status the process is to end with once the game thread has stopped:
  // kExitNormal unless a reported failure ended the run. The platform reads it
  // when it ends the process after a stop.
  void RecordFailureExit() { exitStatus_.store(kExitAfterFailure, std::memory_order_release); }
  int ExitStatus() const { return exitStatus_.load(std::memory_order_acquire); }

 private:
  enum : std::uint32_t { kStop = 1, kPause = 2, kError = 4 };
  std::atomic<std::uint32_t> pending_{0};
  std::atomic<int> exitStatus_{kExitNormal};
  std::mutex errorMutex_;
  RuntimeError error_;
};

// The dialog that reports a pending runtime error at step `step`.
std::string ErrorDialogTitle(int errorNumber);
std::string ErrorDialogText(int step, const std::string& message);
// The dialog of an exhausted allocation.
std::string CriticalDialogTitle(int errorNumber);

}  // namespace rt
