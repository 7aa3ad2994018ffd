// The floors: the cheapest possible form of each measured job.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "runtime/screen.h"

namespace {

// Clears one byte per screen pixel; main divides the time of BM_FrameSteps by this one.
void BM_ClearFloor(benchmark::State& state) {
  std::vector<std::uint8_t> screen(rt::kScreenWidth * rt::kScreenHeight);
  for (auto _ : state) {
    std::memset(screen.data(), 0, screen.size());
    // Makes the compiler assume the memory is used, so it keeps a memset whose result nothing
    // reads.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearFloor);

// Only stores: the palette copy reads the screen's 224 KB, not a second 896 KB.
void BM_WriteFloor(benchmark::State& state) {
  std::vector<std::uint32_t> to(rt::kScreenWidth * rt::kScreenHeight);
  int byte = 0;
  for (auto _ : state) {
    std::memset(to.data(), ++byte & 0xFF, to.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WriteFloor);

// Bare yield, to set against BM_EmptyPoll, whose host yields with the same call.
void BM_YieldFloor(benchmark::State& state) {
  for (auto _ : state) std::this_thread::yield();
}
BENCHMARK(BM_YieldFloor);

}  // namespace
