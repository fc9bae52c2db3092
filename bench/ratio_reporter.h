#pragma once
// Google Benchmark's table without colours, then the `ratio NAME VALUE` lines that
// compare one benchmark with the baseline run beside it (below 1 is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/log.h"

namespace rf {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      std::string name = run.run_name.str();
      // With --benchmark_repetitions the median stands for the run.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || (run.run_type == Run::RT_Iteration && run.iterations > 0 && !_medians.count(name))) {
        _times[name] = run.GetAdjustedRealTime();
        if (median) _medians.insert(name);
      }
    }
  }

  // Time per iteration of a benchmark ("Name" or "Name/arg"), or a negative value.
  double Time(const std::string& name) const {
    auto it = _times.find(name);
    return it == _times.end() ? -1 : it->second;
  }

  void PrintRatio(const std::string& name, const std::string& ours, const std::string& baseline) const {
    double a = Time(ours), b = Time(baseline);
    if (a >= 0 && b > 0) std::printf("ratio %s %.3f\n", name.c_str(), a / b);
  }

 private:
  std::map<std::string, double> _times;
  std::set<std::string> _medians;
};

// A benchmark program's main: quiet log, the table, then the ratio lines it prints.
inline int RunWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& ratios) {
  Log::SetEcho(false);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ratios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace rf
