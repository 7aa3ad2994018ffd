#pragma once
// The one way the process ends once its threads run: a request from any thread,
// then the presentation thread stops the game and timer threads at their next
// step, closes the audio device and ends the process with the requested status.
#include <atomic>
#include <functional>
#include <thread>

#include "runtime/events.h"
#include "runtime/host.h"

namespace platform {

class ProgramStop : public rt::ProcessControl {
 public:
  explicit ProgramStop(rt::Events& events) : events_(events) {}

  // Any thread.
  void RequestProgramEnd() override { RequestEnd(0); }
  // Ends with `status`; on the game thread that thread stops here for good.
  [[noreturn]] void ExitNow(int status) override;
  // A failure status replaces 0, never the other way round.
  void RequestEnd(int status);

  bool EndRequested() const { return status_.load(std::memory_order_acquire) >= 0; }
  bool TimerShouldStop() const { return timerStop_.load(std::memory_order_relaxed); }

  // Each thread names itself when it starts.
  void SetGameThread(std::thread::id id) { gameThread_.store(id, std::memory_order_relaxed); }
  void SetPresentationThread(std::thread::id id) { presentationThread_.store(id, std::memory_order_relaxed); }
  void GameThreadStopped() { gameStopped_.store(true, std::memory_order_release); }
  void TimerThreadStopped() { timerStopped_.store(true, std::memory_order_release); }

  // Runs after the other threads stopped, before the process ends (closes the audio device).
  void SetCloseHook(std::function<void()> hook) { closeHook_ = std::move(hook); }

  // Presentation thread: stop the other threads, run the close hook, end the process.
  [[noreturn]] void Finish();

 private:
  rt::Events& events_;
  std::atomic<int> status_{-1};
  std::atomic<bool> timerStop_{false};
  std::atomic<bool> gameStopped_{false};
  std::atomic<bool> timerStopped_{false};
  std::atomic<std::thread::id> gameThread_;
  std::atomic<std::thread::id> presentationThread_;
  std::function<void()> closeHook_;  // set before the threads start
};

}  // namespace platform
