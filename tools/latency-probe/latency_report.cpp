/*
 * Reads the clocks for the latency probe and turns its stamps into the printed report. PrintReport
 * subtracts two ThreadTimes to get CPU shares, and takes each stage of a key as the difference of
 * two stamps in its KeyTimes. LatencyProbe calls it after the last key was shown, when the stamps
 * of all keys are set.
 */
#include "tools/latency-probe/latency_report.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The presentation copies every second pass of about 17 ms.
constexpr double kPresentationPeriodMs = 2 * 16.7;

struct Spread {
  double median = 0, min = 0, max = 0;
};

// Sorts its own copy. With an even count the median is the mean of the middle two: 10, 20, 40, 80
// gives 30. No values give all zeros, since front() and back() need at least one.
Spread SpreadOf(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  const std::size_t n = ms.size();
  const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
  return {median, ms.front(), ms.back()};
}

// From one point of each key's road to a later one, in milliseconds.
Spread Between(const KeyTimes* keys, int n, std::atomic<std::int64_t> KeyTimes::*from,
               std::atomic<std::int64_t> KeyTimes::*to) {
  std::vector<double> ms;
  for (int i = 0; i < n; ++i) {
    // Relaxed loads are enough: the driver has already waited with acquire on the shown count,
    // which is released after the stamps.
    const std::int64_t a = (keys[i].*from).load(std::memory_order_relaxed);
    const std::int64_t b = (keys[i].*to).load(std::memory_order_relaxed);
    ms.push_back(static_cast<double>(b - a) / 1e6);
  }
  return SpreadOf(std::move(ms));
}

void PrintStage(const char* name, const Spread& s) {
  std::printf("  %-40s median %7.2f   min %7.2f   max %7.2f\n", name, s.median, s.min, s.max);
}

// Can pass 100 for the whole process, whose threads may run on several cores. 50 ms of CPU over 1
// s of wall time gives 5.
double PercentOfCore(std::int64_t cpuNs, std::int64_t wallNs) {
  return wallNs > 0 ? 100.0 * static_cast<double>(cpuNs) / static_cast<double>(wallNs) : 0;
}

std::int64_t CpuNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Counts the calling thread alone, so each measured thread has to call it for itself.
std::int64_t ThreadCpuNs() { return CpuNs(CLOCK_THREAD_CPUTIME_ID); }
std::int64_t ProcessCpuNs() { return CpuNs(CLOCK_PROCESS_CPUTIME_ID); }

void PrintReport(const KeyTimes* keys, int keyCount, const ThreadTimes& start, const ThreadTimes& end) {
  const std::int64_t wallNs = end.wallNs - start.wallNs;
  const double seconds = static_cast<double>(wallNs) / 1e9;
  const auto frames = static_cast<double>(end.frames - start.frames);
  std::printf("latency-probe: %d keys over %.1f s; the game ran %.0f frames (%.1f ms a frame)\n", keyCount, seconds,
              frames, frames > 0 ? 1000 * seconds / frames : 0.0);

  const Spread total = Between(keys, keyCount, &KeyTimes::queued, &KeyTimes::uploaded);
  std::printf("key to picture (key callback to upload), ms:\n");
  PrintStage("total", total);
  // This stage and the next three join end to end, so for one key they add up to its total; their
  // medians need not.
  PrintStage("key callback to read by the game", Between(keys, keyCount, &KeyTimes::queued, &KeyTimes::taken));
  PrintStage("read to next Frame drawn", Between(keys, keyCount, &KeyTimes::taken, &KeyTimes::drawn));
  PrintStage("drawn to copy begun", Between(keys, keyCount, &KeyTimes::drawn, &KeyTimes::copied));
  PrintStage("copy begun to upload", Between(keys, keyCount, &KeyTimes::copied, &KeyTimes::uploaded));
  // Lies before the total, which starts at the key callback, and so is no part of it.
  PrintStage("(X event sent to key callback)", Between(keys, keyCount, &KeyTimes::sent, &KeyTimes::queued));
  std::printf("key to picture median: %.1f ms = %.2f presentation periods (target at most 2, about 67 ms)\n",
              total.median, total.median / kPresentationPeriodMs);

  // Copying is already contained in the presentation's share, so the two must not be added.
  std::printf("thread CPU, %% of a core: presentation %.2f (target under 5; copying %.2f), window %.2f, game %.1f\n",
              PercentOfCore(end.presentationCpuNs - start.presentationCpuNs, wallNs),
              PercentOfCore(end.copyCpuNs - start.copyCpuNs, wallNs),
              PercentOfCore(end.windowCpuNs - start.windowCpuNs, wallNs),
              PercentOfCore(end.gameCpuNs - start.gameCpuNs, wallNs));
  const std::int64_t processNs = end.processCpuNs - start.processCpuNs;
  std::printf("process CPU, %% of a core: whole %.1f, outside the game thread %.1f\n", PercentOfCore(processNs, wallNs),
              PercentOfCore(processNs - (end.gameCpuNs - start.gameCpuNs), wallNs));
  // The driver asks the program to end right after this, so the report must not wait in the
  // buffer.
  std::fflush(stdout);
}
