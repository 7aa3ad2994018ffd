#pragma once
// Watches the real program while typing keys at its window, one at a time: for
// each key the time from its key callback to the upload of the first frame that
// shows its effect, and the CPU time of the presentation, window and game threads.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/frame_exchange.h"
#include "platform/probe_hooks.h"
#include "tools/latency-probe/latency_report.h"

class LatencyProbe : public platform::ProbeHooks {
 public:
  explicit LatencyProbe(int keyCount);

  void Started(rt::Runtime& runtime) override;
  rt::Host& GameHost(rt::Host& real) override;
  void WindowCreated(unsigned long window) override;
  void KeyQueued() override;
  void CopyBegins(int slot) override;
  void PassDone() override;
  void Uploaded(int slot) override;

 private:
  // The game thread's host: after each poll's yield it also looks how far the keys got.
  class PollWatch : public rt::Host {
   public:
    PollWatch(LatencyProbe& probe, rt::Host& real) : probe_(probe), real_(real) {}
    void Yield() override {
      real_.Yield();
      probe_.OnPoll();
    }
    void SleepMs(int ms) override { real_.SleepMs(ms); }
    std::int64_t MillisSinceMidnight() override { return real_.MillisSinceMidnight(); }
    std::int64_t MonotonicMs() override { return real_.MonotonicMs(); }

   private:
    LatencyProbe& probe_;
    rt::Host& real_;
  };

  void OnPoll();
  // Keys [from, to) passed `point` at `ns`; those past the keys counted are not kept.
  void Stamp(std::uint32_t from, std::uint32_t to, std::atomic<std::int64_t> KeyTimes::*point, std::int64_t ns);
  // The probe's own thread: types the keys, reports, ends the program.
  void Drive();
  [[noreturn]] void Fail(const char* why);
  ThreadTimes Now() const;

  const int keyCount_;
  std::unique_ptr<KeyTimes[]> keys_;
  rt::Runtime* runtime_ = nullptr;  // set before the program's threads start
  std::unique_ptr<PollWatch> pollWatch_;
  std::atomic<unsigned long> window_{0};

  // Keys in the buffer so far (window thread), keys whose effect the screen
  // holds as a finished picture (game thread), keys seen uploaded (window thread).
  std::atomic<std::uint32_t> queued_{0};
  std::atomic<std::uint32_t> drawn_{0};
  std::atomic<std::uint32_t> shown_{0};

  // Game thread only.
  std::uint32_t taken_ = 0;
  std::uint64_t lastChange_ = ~std::uint64_t{0};

  // What each frame buffer's copy began with: keys drawn, and when.
  std::atomic<std::uint32_t> slotKeys_[platform::FrameExchange::kSlotCount] = {};
  std::atomic<std::int64_t> slotCopyNs_[platform::FrameExchange::kSlotCount] = {};

  std::atomic<std::uint64_t> frames_{0};
  std::atomic<std::uint64_t> uploads_{0};
  std::atomic<std::int64_t> gameCpuNs_{0};
  std::atomic<std::int64_t> presentationCpuNs_{0};
  std::atomic<std::int64_t> copyCpuNs_{0};  // the part spent copying the screen
  std::int64_t copyBeganCpuNs_ = 0;         // presentation thread only
  std::atomic<std::int64_t> windowCpuNs_{0};
};
