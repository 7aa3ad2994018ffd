/*
 * Folds requests from other threads into bits of one atomic word, to be picked up later by the
 * game thread. The stop bit stays set once raised, while the pause and error bits are cleared as
 * they are taken.
 */
#include "runtime/events.h"

#include <utility>

namespace rt {

void Events::RequestStop() { pending_.fetch_or(kStop, std::memory_order_release); }

void Events::RequestPause() { pending_.fetch_or(kPause, std::memory_order_release); }

void Events::ReportError(int errorNumber, std::string message) {
  std::lock_guard lock(errorMutex_);
  // A second report before the first is taken replaces it, so the latest error wins. The flag goes
  // up last, once number and message are in place.
  error_ = {errorNumber, std::move(message)};
  pending_.fetch_or(kError, std::memory_order_release);
}

bool Events::StopRequested() const { return (pending_.load(std::memory_order_acquire) & kStop) != 0; }

bool Events::TakePause() {
  return (pending_.fetch_and(~std::uint32_t{kPause}, std::memory_order_acq_rel) & kPause) != 0;
}

std::optional<RuntimeError> Events::TakeError() {
  // Under the lock, so that an error reported meanwhile is either taken here or stays pending.
  std::lock_guard lock(errorMutex_);
  if ((pending_.fetch_and(~std::uint32_t{kError}, std::memory_order_acq_rel) & kError) == 0) return std::nullopt;
  return std::move(error_);
}

std::string ErrorDialogTitle(int errorNumber) { return "Unhandled Error #" + std::to_string(errorNumber); }

std::string ErrorDialogText(int step, const std::string& message) {
  return "Step " + std::to_string(step) + ": " + message + "\n\nContinue?";
}

std::string CriticalDialogTitle(int errorNumber) { return "Critical Error #" + std::to_string(errorNumber); }

}  // namespace rt
