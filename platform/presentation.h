#pragma once
// The presentation thread: about every 17 ms it feeds the sound output, and
// every second pass copies the screen into a frame buffer for the window.
// It never takes a lock the game thread could wait on.
#include <atomic>
#include <cstdint>

#include "platform/audio_output.h"
#include "platform/frame_exchange.h"
#include "platform/probe_hooks.h"
#include "platform/program_stop.h"
#include "runtime/host.h"
#include "runtime/runtime.h"

namespace platform {

class Presentation : public rt::Display {
 public:
  Presentation(rt::Runtime& runtime, AudioOutput& audio, FrameExchange& frames, ProgramStop& stop,
               ProbeHooks* hooks = nullptr)
      : runtime_(runtime), audio_(audio), frames_(frames), stop_(stop), hooks_(hooks) {}

  // Game thread: returns once the presentation thread has taken the change in
  // (or a stop is under way, so the game reaches its next step and stops there).
  void ChangeScreenMode() override;
  void RequestFullScreen() override { fullScreenRequested_.store(true, std::memory_order_relaxed); }

  // Window thread: true once for each full-screen request.
  bool TakeFullScreenRequest() { return fullScreenRequested_.exchange(false, std::memory_order_relaxed); }

  // The thread's body; ends the process when a stop is requested.
  [[noreturn]] void Run();

 private:
  void TakeModeChange();
  void CopyScreen();

  rt::Runtime& runtime_;
  AudioOutput& audio_;
  FrameExchange& frames_;
  ProgramStop& stop_;
  ProbeHooks* hooks_;

  std::atomic<std::uint32_t> modeRequests_{0};
  std::atomic<std::uint32_t> modeAcks_{0};
  std::atomic<bool> fullScreenRequested_{false};

  // Presentation thread only.
  bool modeSet_ = false;
  bool haveCopied_ = false;
  std::uint64_t copiedChange_ = 0;
};

}  // namespace platform
