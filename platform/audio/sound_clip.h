#pragma once
// A sound ready for the mixer: mono samples in [-1, 1] at the mixer's rate.
#include <memory>
#include <string>
#include <vector>

namespace rf {

struct SoundClip {
  std::string name;  // the file's stem; what run summaries count
  std::vector<float> samples;

  double Seconds(int rate) const { return static_cast<double>(samples.size()) / rate; }

  // Reads a WAV file of any rate, width and channel count that SDL reads, converted to
  // mono at rate. Returns none and sets error when the file cannot be read.
  static std::shared_ptr<const SoundClip> LoadWav(const std::string& path, int rate, std::string& error);

  // Samples made at `from` (a recipe's rendering), at rate.
  static std::shared_ptr<const SoundClip> FromSamples(std::string name, std::vector<float> samples, int from, int rate);

  // The same sound played faster (above 1) or slower, resampled once so the mixer plays
  // it sample for sample.
  std::shared_ptr<const SoundClip> Pitched(double pitch) const;
};

}  // namespace rf
