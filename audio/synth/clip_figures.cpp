/*
 * Works out three figures for a clip: the share of its energy at or above a frequency, its
 * loudness over the windows that are not too quiet, and its peak. The first goes through a Fourier
 * transform of each channel, the others read the samples directly. Measure gathers all three, in
 * decibels but for the share.
 */
#include "audio/synth/clip_figures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace rf::sound {
namespace {

// The floor keeps the logarithm finite: silence reads as -200 dB.
double Db(double power) { return 10 * std::log10(std::max(power, 1e-20)); }

// In-place radix-2 transform; the size is a power of two.
void Transform(std::vector<std::complex<double>>& x) {
  const size_t n = x.size();
  // Puts the samples in bit-reversed order, j counting with its bits mirrored. With 8 samples, 1
  // trades places with 4 and 3 with 6; i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Joins transforms of half the length in pairs, doubling the length until one spans the whole
  // array.
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> turn(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
        w *= turn;
      }
    }
  }
}

}  // namespace

double ClipFigures::ShareAbove(const std::vector<float>& samples, int channels, int rate, double hz) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  // Rounded up to the power of two Transform needs, the rest staying zero: 1000 frames take 1024.
  size_t n = 1;
  while (n < frames) n <<= 1;
  double above = 0, total = 0;
  std::vector<std::complex<double>> x(n);
  for (int c = 0; c < channels; ++c) {
    // The transform left the previous channel's spectrum here, so the padding must be zeroed
    // again.
    std::fill(x.begin(), x.end(), std::complex<double>());
    for (size_t i = 0; i < frames; ++i) x[i] = samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
    Transform(x);
    // Bins k and n - k are the same frequency; the sum over all is the energy (Parseval).
    for (size_t k = 0; k < n; ++k) {
      // At 44100 Hz with 1024 bins, bin 1000 folds to 24, about 1034 Hz.
      const size_t folded = std::min(k, n - k);
      const double energy = std::norm(x[k]);
      total += energy;
      if (static_cast<double>(folded) * rate / static_cast<double>(n) >= hz) above += energy;
    }
  }
  return total > 0 ? above / total : 0;
}

double ClipFigures::LoudnessDb(const std::vector<float>& samples, int channels, int rate) {
  // Counted in samples of all channels together, so a window holds whole frames. It must not be 0,
  // as the loop advances by it.
  const auto window = static_cast<size_t>(kWindowSeconds * rate) * static_cast<size_t>(channels);
  std::vector<double> powers;
  for (size_t at = 0; at < samples.size(); at += window) {
    const size_t end = std::min(samples.size(), at + window);
    double sum = 0;
    for (size_t i = at; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    // Divided by the window's real length, so a short last window is not read as quieter.
    powers.push_back(sum / static_cast<double>(end - at));
  }
  if (powers.empty()) return Db(0);
  // Set relative to the loudest window, so pauses and tails do not pull the mean down: a gate of
  // 20 dB would drop windows below a hundredth of its power.
  const double gate = *std::max_element(powers.begin(), powers.end()) * std::pow(10.0, -kGateDb / 10);
  double sum = 0;
  int counted = 0;
  for (double p : powers) {
    if (p < gate) continue;
    sum += p;
    ++counted;
  }
  return Db(sum / counted);
}

ClipFigures ClipFigures::Measure(const std::vector<float>& samples, int channels, int rate) {
  ClipFigures f;
  f.shareAbove = ShareAbove(samples, channels, rate, kSpeakerLow);
  f.loudnessDb = LoudnessDb(samples, channels, rate);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // An amplitude takes 20 where a power takes 10, and this floor gives silence the same -200 dB.
  f.peakDb = 20 * std::log10(std::max(static_cast<double>(peak), 1e-10));
  return f;
}

}  // namespace rf::sound
