#pragma once
// How a sound measures for a small speaker, which gives back little below 300 Hz: the share
// of its energy at or above that, its loudness over the part that sounds, and its peak.
//
//   ClipFigures f = ClipFigures::Measure(samples, channels, kRate);
//   f.shareAbove  // 0.72: 72 % of the energy is at or above kSpeakerLow
//
// Loudness is the RMS of the 50 ms windows within kGateDb of the loudest window (a loudness
// meter's relative gate), so a short tick and a long chord are measured by what is heard,
// not by the silence around it. Samples are interleaved; a stereo sound counts each channel.
#include <vector>

namespace rf::sound {

struct ClipFigures {
  static constexpr double kSpeakerLow = 300;  // Hz
  static constexpr double kWindowSeconds = 0.05;
  static constexpr double kGateDb = 20;

  double shareAbove = 0;  // 0 to 1
  double loudnessDb = -200;
  double peakDb = -200;

  static ClipFigures Measure(const std::vector<float>& samples, int channels, int rate);
  // Share of the energy in bins at or above hz, from one transform of the whole sound.
  static double ShareAbove(const std::vector<float>& samples, int channels, int rate, double hz);
  static double LoudnessDb(const std::vector<float>& samples, int channels, int rate);
};

}  // namespace rf::sound
