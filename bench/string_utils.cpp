// Money labels and clock texts against a plain fmt::format of the same number,
// and the minutes text with the device locale read per call against a fixed one.
#include "util/string_utils.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/ratio_reporter.h"

namespace {

// Each value fits in int32_t, the largest being 1'250'000'000. Together they run from one digit to
// ten and include a negative, so a loop doesn't time one magnitude alone.
constexpr std::array<std::int32_t, 8> kAmounts{5, 999, 1'234, 12'345, 999'999, 1'234'567, 1'250'000'000, -42'000};
// The upper values go past what the integer table can hold: 2e9 still fits an int32_t, while
// 1.5e12 and 3e20 do not.
constexpr std::array<float, 8> kFloats{5.7f, 999.5f, 1234.4f, 1e6f, 2e9f, 1.5e12f, 3e20f, -7e4f};

void BaselineIntFormat(benchmark::State& state) {
  size_t i = 0;
  // The index wraps after eight calls, so the ninth formats element 0 again. ToKMBInt walks the
  // same table in the same order, which keeps the two timings comparable. DoNotOptimize stops the
  // compiler from dropping the unused string.
  for (auto _ : state) benchmark::DoNotOptimize(fmt::format("${}", kAmounts[i++ % kAmounts.size()]));
}

void ToKMBInt(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rf::StringUtils::ToKMB(kAmounts[i++ % kAmounts.size()]));
}

void BaselineFloatFormat(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(fmt::format("${:.1f}", kFloats[i++ % kFloats.size()]));
}

void ToKMBFloat(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rf::StringUtils::ToKMB(kFloats[i++ % kFloats.size()]));
}

void MinutesFixedCulture(benchmark::State& state) {
  // Built once outside the loop, so the timing covers the formatting and not the making of the
  // culture.
  const rf::NumberCulture culture = rf::NumberCulture::EnUs();
  for (auto _ : state) benchmark::DoNotOptimize(rf::StringUtils::ToDateMinutes_Format1(90.0f, culture));
}

void MinutesDeviceLocale(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rf::StringUtils::ToDateMinutes_Format1(90.0f));
}

void ClockText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rf::StringUtils::ToDateFromSecondsOneLineWithSeconds(3725.0f));
}

void BaselineClockFormat(benchmark::State& state) {
  // 3725 seconds is 1 h 2 min 5 s: 3725 / 3600 = 1, 3725 / 60 % 60 = 62 % 60 = 2 and 3725 % 60 =
  // 5, giving 01:02:05. ClockText is given the same number.
  int n = 3725;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fmt::format("{:02}:{:02}:{:02}", n / 3600, n / 60 % 60, n % 60));
  }
}

BENCHMARK(BaselineIntFormat);
BENCHMARK(ToKMBInt);
BENCHMARK(BaselineFloatFormat);
BENCHMARK(ToKMBFloat);
BENCHMARK(BaselineClockFormat);
BENCHMARK(ClockText);
BENCHMARK(MinutesFixedCulture);
BENCHMARK(MinutesDeviceLocale);

}  // namespace

int main(int argc, char** argv) {
  // The second and third strings repeat the names of functions registered above, so renaming a
  // benchmark means changing its string here too.
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& reporter) {
    reporter.PrintRatio("to_kmb_int_vs_fmt", "ToKMBInt", "BaselineIntFormat");
    reporter.PrintRatio("to_kmb_float_vs_fmt", "ToKMBFloat", "BaselineFloatFormat");
    reporter.PrintRatio("clock_text_vs_fmt", "ClockText", "BaselineClockFormat");
    reporter.PrintRatio("minutes_device_locale_vs_fixed", "MinutesDeviceLocale", "MinutesFixedCulture");
  });
}
