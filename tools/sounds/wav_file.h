#pragma once
// Writes 16-bit mono PCM WAV files, the one format every SDL2_mixer build reads.
#include <string>
#include <vector>

namespace rf::sound {

// Replaces path whole (a new file renamed over the old); throws std::runtime_error.
void WriteWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace rf::sound
