#pragma once
// Polls `done` until it holds or `limit` has passed: false on the latter.
#include <chrono>
#include <thread>

namespace platform {

template <typename Done>
bool WaitUntil(Done done, std::chrono::steady_clock::duration limit,
               std::chrono::milliseconds poll = std::chrono::milliseconds(1)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(poll);
  }
  return true;
}

}  // namespace platform
