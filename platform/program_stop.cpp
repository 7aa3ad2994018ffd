#include "platform/program_stop.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "platform/wait_until.h"

namespace platform {

namespace {
// A thread that does not reach its next step in this time (say, blocked in a
// dialog nobody answers) does not keep the process alive.
constexpr auto kStopWait = std::chrono::seconds(5);
}  // namespace

void ProgramStop::RequestEnd(int status) {
  int current = status_.load(std::memory_order_relaxed);
  while ((current < 0 || (current == 0 && status != 0)) &&
         !status_.compare_exchange_weak(current, status, std::memory_order_release, std::memory_order_relaxed)) {
  }
  events_.RequestStop();
}

void ProgramStop::ExitNow(int status) {
  RequestEnd(status);
  std::thread::id self = std::this_thread::get_id();
  if (self == presentationThread_.load(std::memory_order_relaxed)) Finish();
  if (self == gameThread_.load(std::memory_order_relaxed)) GameThreadStopped();
  // The presentation thread ends the process.
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

void ProgramStop::Finish() {
  events_.RequestStop();
  timerStop_.store(true, std::memory_order_relaxed);
  bool stopped = WaitUntil(
      [this] { return gameStopped_.load(std::memory_order_acquire) && timerStopped_.load(std::memory_order_acquire); },
      kStopWait);
  if (!stopped) std::fprintf(stderr, "A thread did not stop in time; ending anyway.\n");
  if (closeHook_) closeHook_();
  // A failure the game thread reported (No in the error dialog) decides over a plain stop.
  int status = status_.load(std::memory_order_acquire);
  if (status == 0) status = events_.ExitStatus();
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace platform
