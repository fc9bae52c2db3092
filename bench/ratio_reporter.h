#pragma once
// Google Benchmark's table without colours, then the `ratio NAME VALUE` lines that
// compare one benchmark with the baseline run beside it (below 1 is faster).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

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

// A benchmark program's main: quiet log, the table, then the ratio lines it prints. An
// argument that is not Google Benchmark's stops it before anything runs. Unless the
// command line says otherwise, every benchmark runs in repetitions shuffled among the
// others', so a ratio's two sides take turns and a change of load lands on both; the
// median repetition stands for each.
inline int RunWithRatios(int argc, char** argv, const std::function<void(const RatioReporter&)>& ratios) {
  Log::SetEcho(false);
  std::vector<std::string> given(argv + 1, argv + argc);
  auto gives = [&](const std::string& flag) {
    return std::any_of(given.begin(), given.end(), [&](const std::string& a) { return a.rfind(flag, 0) == 0; });
  };
  std::vector<std::string> args{argv[0]};
  if (!gives("--benchmark_repetitions")) args.push_back("--benchmark_repetitions=9");
  if (!gives("--benchmark_enable_random_interleaving")) args.push_back("--benchmark_enable_random_interleaving=true");
  if (!gives("--benchmark_min_time")) args.push_back("--benchmark_min_time=0.1");
  if (!gives("--benchmark_report_aggregates_only")) args.push_back("--benchmark_report_aggregates_only=true");
  args.insert(args.end(), given.begin(), given.end());
  std::vector<char*> pointers;
  for (auto& a : args) pointers.push_back(a.data());
  int count = static_cast<int>(pointers.size());
  benchmark::Initialize(&count, pointers.data());
  if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) return 2;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ratios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace rf
