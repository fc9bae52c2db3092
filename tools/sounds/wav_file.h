#pragma once
// Writes 16-bit PCM WAV files (mono, or stereo interleaved), the format every SDL2_mixer build reads.
#include <string>
#include <vector>

namespace rf::sound {

// Replaces path whole (a new file renamed over the old); throws std::runtime_error.
void WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int rate);

}  // namespace rf::sound
