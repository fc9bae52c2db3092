#pragma once
// A sound ready for the mixer: samples in [-1, 1] at the mixer's rate, mono or stereo
// (interleaved left, right).
#include <memory>
#include <string>
#include <vector>

namespace rf {

struct SoundClip {
  std::string name;  // the file's stem; what run summaries count
  int channels = 1;  // 1 or 2
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds(int rate) const { return static_cast<double>(Frames()) / rate; }

  // Reads a WAV file of any rate and width that SDL reads, at rate: a stereo file stays
  // stereo, any other count of channels is made mono. Returns none and sets error when
  // the file cannot be read.
  static std::shared_ptr<const SoundClip> LoadWav(const std::string& path, int rate, std::string& error);

  // Samples made at `from` (a recipe's rendering), at rate.
  static std::shared_ptr<const SoundClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                      int from, int rate);

  // The same sound played faster (above 1) or slower, resampled once. The mixer pitches
  // as it plays; this is for a sound made at another rate.
  std::shared_ptr<const SoundClip> Pitched(double pitch) const;
};

}  // namespace rf
