// Runs every benchmark once, then prints each one against its floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      nsPerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
      for (const auto& [name, counter] : run.counters) counters[run.benchmark_name() + "/" + name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nsPerIteration;
  std::map<std::string, double> counters;
};

void PrintRatio(const RatioReporter& r, const char* bench, const char* floor, const char* target) {
  auto b = r.nsPerIteration.find(bench);
  auto f = r.nsPerIteration.find(floor);
  if (b == r.nsPerIteration.end() || f == r.nsPerIteration.end() || f->second <= 0) return;
  std::printf("%-16s / %-14s = %6.2fx   (target %s)\n", bench, floor, b->second / f->second, target);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios against the floors measured in this run:\n");
  PrintRatio(reporter, "BM_FrameSteps", "BM_ClearFloor", "at most 3x");
  PrintRatio(reporter, "BM_PresentCopy", "BM_CopyFloor", "at most 2x");
  PrintRatio(reporter, "BM_EmptyPoll", "BM_YieldFloor", "at most 1.2x");
  auto synth = reporter.counters.find("BM_SynthTune/realtime_factor");
  if (synth != reporter.counters.end())
    std::printf("%-16s = %8.0fx faster than real time   (target at least 1000x)\n", "BM_SynthTune", synth->second);
  benchmark::Shutdown();
  return 0;
}
