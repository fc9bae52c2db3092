/*
 * Writes a 44-byte WAV header and then the samples, clamped to 16 bits, in the order given. Put
 * sends every number low byte first, as the format requires. All of it goes to a .part file,
 * renamed over the target only after a successful flush, so an earlier failure leaves the old file
 * alone.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace rf::sound {
namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int rate) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(temporary + ": cannot be written");
    const auto data = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    const auto frameBytes = static_cast<uint32_t>(2 * channels);
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate) * frameBytes, 4);
    Put(out, frameBytes, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (float s : samples) {
      // Without the clamp, a sample above 1 would wrap round to a negative value.
      const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
      Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff, 2);
    }
    if (!out.flush()) throw std::runtime_error(temporary + ": cannot be written");
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace rf::sound
