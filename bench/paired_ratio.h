#pragma once
// A ratio that a busy machine cannot skew: the measured code and its baseline run in
// turns, a short block each, for many rounds, and the median of the rounds' ratios is the
// figure of a session. A change of load (other programs, frequency steps) lands on both
// halves of a round alike, and a preempted round is an outlier the median ignores.
// Tight call loops also run at different speeds on different cores of a shared (virtual)
// machine, for as long as they stay there, so the sessions run on the cores in turn and
// the median of the sessions' figures is the result.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace rf {

// Each function runs its code the given number of times.
using Repeated = std::function<void(long)>;

namespace paired_detail {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

inline double Session(const Repeated& ours, const Repeated& baseline, int rounds, double blockSeconds) {
  using Clock = std::chrono::steady_clock;
  auto time = [](const Repeated& run, long times) {
    const auto start = Clock::now();
    run(times);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  // Enough repetitions for a block of about blockSeconds of the baseline; warms both up.
  long times = 1;
  while (time(baseline, times) < blockSeconds && times < (1L << 40)) times *= 2;
  time(ours, times);
  std::vector<double> ratios;
  ratios.reserve(static_cast<size_t>(rounds));
  for (int r = 0; r < rounds; ++r) {
    // The order alternates, so neither side always runs with the warmer cache.
    double a, b;
    if (r % 2 == 0) {
      a = time(ours, times);
      b = time(baseline, times);
    } else {
      b = time(baseline, times);
      a = time(ours, times);
    }
    if (b > 0) ratios.push_back(a / b);
  }
  return Median(std::move(ratios));
}

}  // namespace paired_detail

inline double PairedRatio(const Repeated& ours, const Repeated& baseline, int sessions = 15, int rounds = 101,
                          double blockSeconds = 50e-6) {
  std::vector<double> figures;
#ifdef __linux__
  cpu_set_t allowed;
  const bool pinning = sched_getaffinity(0, sizeof allowed, &allowed) == 0;
  std::vector<int> cores;
  for (int c = 0; pinning && c < CPU_SETSIZE; ++c) {
    if (CPU_ISSET(c, &allowed)) cores.push_back(c);
  }
  for (int s = 0; s < sessions; ++s) {
    if (!cores.empty()) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(cores[static_cast<size_t>(s) * 7 % cores.size()], &one);  // spread over the cores
      sched_setaffinity(0, sizeof one, &one);
    }
    figures.push_back(paired_detail::Session(ours, baseline, rounds, blockSeconds));
  }
  if (pinning) sched_setaffinity(0, sizeof allowed, &allowed);
#else
  for (int s = 0; s < sessions; ++s) figures.push_back(paired_detail::Session(ours, baseline, rounds, blockSeconds));
#endif
  return paired_detail::Median(std::move(figures));
}

}  // namespace rf
