#include "tools/latency-probe/latency_probe.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/wait_until.h"
#include "tools/latency-probe/key_sender.h"

namespace {

constexpr auto kStartWait = std::chrono::seconds(30);
// Long enough for the start-up switch to full screen to settle.
constexpr auto kSettle = std::chrono::seconds(1);
// Generous: on a loaded machine one Frame can take seconds.
constexpr auto kKeyWait = std::chrono::seconds(20);
// Gaps between keys, so that they fall at every phase of the presentation's passes.
constexpr int kMinGapMs = 120;
constexpr int kMaxGapMs = 280;

}  // namespace

LatencyProbe::LatencyProbe(int keyCount) : keyCount_(keyCount), keys_(new KeyTimes[keyCount]) {}

void LatencyProbe::Started(rt::Runtime& runtime) {
  runtime_ = &runtime;
  std::thread([this] { Drive(); }).detach();
}

rt::Host& LatencyProbe::GameHost(rt::Host& real) {
  pollWatch_ = std::make_unique<PollWatch>(*this, real);
  return *pollWatch_;
}

void LatencyProbe::WindowCreated(unsigned long window) { window_.store(window, std::memory_order_release); }

void LatencyProbe::KeyQueued() {
  const std::uint32_t n = queued_.load(std::memory_order_relaxed);
  if (n < static_cast<std::uint32_t>(keyCount_)) keys_[n].queued.store(SteadyNs(), std::memory_order_relaxed);
  // Released after the key went into the buffer: the game thread that sees the
  // count and then an empty buffer knows the key was read.
  queued_.store(n + 1, std::memory_order_release);
}

void LatencyProbe::Stamp(std::uint32_t from, std::uint32_t to, std::atomic<std::int64_t> KeyTimes::*point,
                         std::int64_t ns) {
  to = std::min(to, static_cast<std::uint32_t>(keyCount_));
  for (std::uint32_t k = from; k < to; ++k) (keys_[k].*point).store(ns, std::memory_order_relaxed);
}

void LatencyProbe::OnPoll() {
  // The key polls draw nothing, so a changed screen means a whole Frame was
  // drawn since the last poll: this is the first poll of its key loop.
  const std::uint64_t change = runtime_->screen.ChangeCount();
  if (change != lastChange_) {
    lastChange_ = change;
    frames_.store(frames_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    gameCpuNs_.store(ThreadCpuNs(), std::memory_order_relaxed);
    const std::uint32_t drawn = drawn_.load(std::memory_order_relaxed);
    if (taken_ > drawn) {
      Stamp(drawn, taken_, &KeyTimes::drawn, SteadyNs());
      // Released: a copy that sees the count also sees the finished picture.
      drawn_.store(taken_, std::memory_order_release);
    }
  }
  // A key read in this loop shows in the next Frame's picture.
  const std::uint32_t queued = queued_.load(std::memory_order_acquire);
  if (queued > taken_ && runtime_->keys.Empty()) {
    Stamp(taken_, queued, &KeyTimes::taken, SteadyNs());
    taken_ = queued;
  }
}

void LatencyProbe::CopyBegins(int slot) {
  copyBeganCpuNs_ = ThreadCpuNs();
  slotKeys_[slot].store(drawn_.load(std::memory_order_acquire), std::memory_order_relaxed);
  slotCopyNs_[slot].store(SteadyNs(), std::memory_order_relaxed);
}

void LatencyProbe::PassDone() {
  const std::int64_t cpu = ThreadCpuNs();
  presentationCpuNs_.store(cpu, std::memory_order_relaxed);
  if (copyBeganCpuNs_ == 0) return;
  // The copy is all that follows CopyBegins in a pass.
  copyCpuNs_.store(copyCpuNs_.load(std::memory_order_relaxed) + cpu - copyBeganCpuNs_, std::memory_order_relaxed);
  copyBeganCpuNs_ = 0;
}

void LatencyProbe::Uploaded(int slot) {
  const std::int64_t now = SteadyNs();
  windowCpuNs_.store(ThreadCpuNs(), std::memory_order_relaxed);
  uploads_.store(uploads_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
  // The slot's fields came with the buffer: its hand-over orders them.
  const std::uint32_t withKeys = slotKeys_[slot].load(std::memory_order_relaxed);
  const std::uint32_t shown = shown_.load(std::memory_order_relaxed);
  if (withKeys <= shown) return;
  Stamp(shown, withKeys, &KeyTimes::copied, slotCopyNs_[slot].load(std::memory_order_relaxed));
  Stamp(shown, withKeys, &KeyTimes::uploaded, now);
  shown_.store(withKeys, std::memory_order_release);
}

ThreadTimes LatencyProbe::Now() const {
  ThreadTimes t;
  t.wallNs = SteadyNs();
  t.presentationCpuNs = presentationCpuNs_.load(std::memory_order_relaxed);
  t.copyCpuNs = copyCpuNs_.load(std::memory_order_relaxed);
  t.windowCpuNs = windowCpuNs_.load(std::memory_order_relaxed);
  t.gameCpuNs = gameCpuNs_.load(std::memory_order_relaxed);
  t.processCpuNs = ProcessCpuNs();
  t.frames = frames_.load(std::memory_order_relaxed);
  return t;
}

void LatencyProbe::Fail(const char* why) {
  std::fprintf(stderr, "latency-probe: %s\n", why);
  runtime_->process->ExitNow(1);
  std::abort();  // ExitNow does not return
}

void LatencyProbe::Drive() {
  const bool running = platform::WaitUntil(
      [this] { return window_.load(std::memory_order_acquire) != 0 && uploads_.load(std::memory_order_acquire) > 0; },
      kStartWait);
  if (!running) Fail("the game showed no picture");
  KeySender sender;
  if (!sender.Open(window_.load(std::memory_order_acquire))) Fail("cannot open the display to send keys");
  std::this_thread::sleep_for(kSettle);

  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> gapMs(kMinGapMs, kMaxGapMs);
  const ThreadTimes start = Now();
  for (int i = 0; i < keyCount_; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(random)));
    keys_[i].sent.store(SteadyNs(), std::memory_order_relaxed);
    // Left and right in turn: the figure moves one column and back.
    sender.Type(i % 2 == 0 ? XK_4 : XK_6);
    const auto want = static_cast<std::uint32_t>(i + 1);
    if (!platform::WaitUntil([&] { return shown_.load(std::memory_order_acquire) >= want; }, kKeyWait))
      Fail("a key's effect was never shown");
  }
  PrintReport(keys_.get(), keyCount_, start, Now());
  runtime_->process->RequestProgramEnd();
}
