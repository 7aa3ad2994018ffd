/*
 * Runs the paced loop that takes in mode changes, pumps audio, copies changed screens and finishes
 * the process on request. The game thread raises a request counter and waits until this loop
 * acknowledges it.
 */
#include "platform/presentation.h"

#include <chrono>
#include <thread>

#include "platform/thread_name.h"

namespace platform {

namespace {
constexpr auto kPassInterval = std::chrono::milliseconds(17);
}  // namespace

void Presentation::ChangeScreenMode() {
  // The ticket is this request's own number: after four earlier requests it is 5, and the wait
  // lasts until the acknowledged count reaches 5.
  std::uint32_t ticket = modeRequests_.fetch_add(1, std::memory_order_release) + 1;
  while (modeAcks_.load(std::memory_order_acquire) < ticket && !runtime_.events.StopRequested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Presentation::TakeModeChange() {
  std::uint32_t requests = modeRequests_.load(std::memory_order_acquire);
  if (requests == modeAcks_.load(std::memory_order_relaxed)) return;
  // The new mode's picture is copied afresh, whatever the change count says.
  modeSet_ = true;
  haveCopied_ = false;
  modeAcks_.store(requests, std::memory_order_release);
}

void Presentation::CopyScreen() {
  // Read before the copy: a change made while copying leaves the count ahead of copiedChange_, so
  // a later pass copies again.
  std::uint64_t change = runtime_.screen.ChangeCount();
  if (haveCopied_ && change == copiedChange_) return;
  int slot = frames_.BeginWrite();
  if (hooks_) hooks_->CopyBegins(slot);
  runtime_.screen.CopyToRgba(frames_.Pixels(slot));
  frames_.EndWrite(slot);
  copiedChange_ = change;
  haveCopied_ = true;
}

void Presentation::Run() {
  NameThisThread(kPresentationThreadName);
  stop_.SetPresentationThread(std::this_thread::get_id());
  auto next = std::chrono::steady_clock::now();
  bool copyPass = false;
  for (;;) {
    TakeModeChange();
    audio_.Pump();
    copyPass = !copyPass;
    if (copyPass && modeSet_) CopyScreen();
    if (hooks_) hooks_->PassDone();
    if (stop_.EndRequested()) stop_.Finish();

    next += kPassInterval;
    auto now = std::chrono::steady_clock::now();
    // More than 85 ms late, the schedule restarts from now.
    if (now > next + 5 * kPassInterval) next = now;  // fell far behind: do not race to catch up
    std::this_thread::sleep_until(next);
  }
}

}  // namespace platform
