// The runtime's hot paths: presenting the screen, an empty key poll, tune synthesis.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "runtime/music.h"
#include "runtime/runtime.h"

namespace {

// Every pixel drawn, in every colour at every place of a word: no segment is left blank.
void BM_PresentCopy(benchmark::State& state) {
  auto screen = std::make_unique<rt::Screen>();
  screen->SetMode();
  for (int y = 0; y < rt::kScreenHeight; ++y)
    for (int x = 0; x < rt::kScreenWidth; ++x) {
      const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
      screen->DrawLine(fx, fy, fx, fy, (x + 3 * y) % 16);
    }
  std::vector<std::uint32_t> frame(rt::kScreenWidth * rt::kScreenHeight);
  for (auto _ : state) {
    screen->CopyToRgba(frame.data());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentCopy);

// Yields for real, while SleepMs returns at once and both clocks stand at 0, so no measured time
// goes into sleeping or reading a clock.
class YieldingHost : public rt::Host {
 public:
  void Yield() override { std::this_thread::yield(); }
  void SleepMs(int) override {}
  std::int64_t MillisSinceMidnight() override { return 0; }
  std::int64_t MonotonicMs() override { return 0; }
};

void BM_EmptyPoll(benchmark::State& state) {
  auto runtime = std::make_unique<rt::Runtime>();
  YieldingHost host;
  runtime->host = &host;
  for (auto _ : state) benchmark::DoNotOptimize(rt::ReadKey(*runtime));
}
BENCHMARK(BM_EmptyPoll);

void BM_SynthTune(benchmark::State& state) {
  std::size_t samples = 0;
  for (auto _ : state) {
    auto tune = rt::SynthesizeTune("bbcdcbbgg");
    // The last pass stands for all of them, as the tune is the same each time. Two entries make up
    // one sample period, hence the halving below.
    samples = tune.size();
    benchmark::DoNotOptimize(tune.data());
  }
  // Playing time of one tune over the time to make it.
  const double playSeconds = static_cast<double>(samples) / 2.0 / rt::kSampleRate;
  // kIsRate divides the value by the measured seconds. A tune that plays 2 s, made 1000 times in 1
  // s, gives a factor of 2000.
  state.counters["realtime_factor"] =
      benchmark::Counter(playSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthTune);

}  // namespace
