// Runs every benchmark, then prints each one against its floor (the medians when repeated).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // With --benchmark_repetitions the median of the repetitions counts, else the one run.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.run_name.str();
      if (!median && fromMedian.count(name)) continue;
      if (median) fromMedian.insert(name);
      nsPerIteration[name] = run.GetAdjustedRealTime();
      for (const auto& [counterName, counter] : run.counters) counters[name + "/" + counterName] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nsPerIteration;
  std::map<std::string, double> counters;
  std::set<std::string> fromMedian;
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
  std::printf("\nRatios against the floors measured in this run%s:\n",
              reporter.fromMedian.empty() ? "" : " (medians of the repetitions)");
  PrintRatio(reporter, "BM_FrameSteps", "BM_ClearFloor", "at most 3x");
  PrintRatio(reporter, "BM_FrameStepsBusy", "BM_ClearFloor", "at most 3x");
  PrintRatio(reporter, "BM_PresentCopy", "BM_WriteFloor", "at most 2x");
  PrintRatio(reporter, "BM_PresentCopyPlay", "BM_WriteFloor", "at most 1.5x");
  PrintRatio(reporter, "BM_EmptyPoll", "BM_YieldFloor", "at most 1.2x");
  auto synth = reporter.counters.find("BM_SynthTune/realtime_factor");
  if (synth != reporter.counters.end())
    std::printf("%-16s = %8.0fx faster than real time   (target at least 1000x)\n", "BM_SynthTune", synth->second);
  benchmark::Shutdown();
  return 0;
}
