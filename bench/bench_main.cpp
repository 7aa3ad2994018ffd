// Runs every benchmark, then prints each one against its floor (the medians when repeated).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

// Google Benchmark 1.8 replaced Run::error_occurred by Run::skipped.
template <class Run>
bool Failed(const Run& run) {
  if constexpr (requires { run.skipped; })
    return run.skipped != decltype(run.skipped){};
  else
    return run.error_occurred;
}

// Hands every call on to the reporter the library would have made for --benchmark_format,
// and keeps the times and counters the ratios need.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RatioReporter(benchmark::BenchmarkReporter* display)
      // The console table has the ratios under it; JSON and CSV stay clean on standard output.
      : out(dynamic_cast<benchmark::ConsoleReporter*>(display) ? stdout : stderr), display_(display) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
  void Finalize() override { display_->Finalize(); }

  // With --benchmark_repetitions the median of the repetitions counts, else the one run.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (Failed(run)) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string name = run.run_name.str();
      if (!median && fromMedian.count(name)) continue;
      if (median) fromMedian.insert(name);
      nsPerIteration[name] = run.GetAdjustedRealTime();
      for (const auto& [counterName, counter] : run.counters) counters[name + "/" + counterName] = counter.value;
    }
    display_->ReportRuns(runs);
  }

  std::FILE* out;
  std::map<std::string, double> nsPerIteration;
  std::map<std::string, double> counters;
  std::set<std::string> fromMedian;

 private:
  benchmark::BenchmarkReporter* display_;
};

void PrintRatio(const RatioReporter& r, const char* bench, const char* floor, const char* target) {
  auto b = r.nsPerIteration.find(bench);
  auto f = r.nsPerIteration.find(floor);
  if (b == r.nsPerIteration.end() || f == r.nsPerIteration.end() || f->second <= 0) return;
  std::fprintf(r.out, "%-16s / %-14s = %6.2fx   (target %s)\n", bench, floor, b->second / f->second, target);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library owns the reporter it creates.
  RatioReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  if (reporter.nsPerIteration.empty()) {
    benchmark::Shutdown();
    return 0;
  }
  std::fprintf(reporter.out, "\nRatios against the floors measured in this run%s:\n",
               reporter.fromMedian.empty() ? "" : " (medians of the repetitions)");
  PrintRatio(reporter, "BM_FrameSteps", "BM_ClearFloor", "at most 3x");
  PrintRatio(reporter, "BM_FrameStepsBusy", "BM_ClearFloor", "at most 3x");
  PrintRatio(reporter, "BM_PresentCopy", "BM_WriteFloor", "at most 2x");
  PrintRatio(reporter, "BM_PresentCopyPlay", "BM_WriteFloor", "at most 1.5x");
  PrintRatio(reporter, "BM_EmptyPoll", "BM_YieldFloor", "at most 1.2x");
  auto synth = reporter.counters.find("BM_SynthTune/realtime_factor");
  if (synth != reporter.counters.end())
    std::fprintf(reporter.out, "%-16s = %8.0fx faster than real time   (target at least 1000x)\n", "BM_SynthTune",
                 synth->second);
  benchmark::Shutdown();
  return 0;
}
