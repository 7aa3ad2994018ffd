#pragma once
// The numbers the latency probe gathers and how it prints them.
#include <atomic>
#include <cstdint>

// When one key passed each point, steady-clock nanoseconds. Each field has one
// writer; the driver reads them once the key was shown.
struct KeyTimes {
  std::atomic<std::int64_t> sent{0};      // the probe sent the X event
  std::atomic<std::int64_t> queued{0};    // the key callback put it into the key buffer
  std::atomic<std::int64_t> taken{0};     // the game thread was seen to have read it
  std::atomic<std::int64_t> drawn{0};     // the next Frame was drawn (its key polls began)
  std::atomic<std::int64_t> copied{0};    // the presentation began the copy that shows it
  std::atomic<std::int64_t> uploaded{0};  // the window uploaded that frame
};

// Wall clock, per-thread CPU time and the game's frame count at one moment.
struct ThreadTimes {
  std::int64_t wallNs = 0;
  std::int64_t presentationCpuNs = 0;
  std::int64_t copyCpuNs = 0;  // of the presentation's, the copies of the screen
  std::int64_t windowCpuNs = 0;
  std::int64_t gameCpuNs = 0;
  // Every thread's, the libraries' own (OpenGL, sound) included.
  std::int64_t processCpuNs = 0;
  std::uint64_t frames = 0;
};

std::int64_t SteadyNs();
std::int64_t ThreadCpuNs();
std::int64_t ProcessCpuNs();

void PrintReport(const KeyTimes* keys, int keyCount, const ThreadTimes& start, const ThreadTimes& end);
