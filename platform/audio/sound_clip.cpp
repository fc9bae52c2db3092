/*
 * Turns WAV files into mono float clips through SDL and makes resampled copies for other pitches.
 * LoadWav hands its clip out as const, and Pitched fills a new clip instead of altering its
 * source, so one clip can serve several users. Failures come back as a null pointer with the
 * reason in error.
 */
#include "platform/audio/sound_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace rf {

std::shared_ptr<const SoundClip> SoundClip::LoadWav(const std::string& path, int rate, std::string& error) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, rate) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place, so the buffer must hold the largest stage of the conversion, len_mult
  // times the input, not just the source bytes.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::filesystem::path(path).stem().string();
  clip->samples.resize(bytes / sizeof(float));
  std::memcpy(clip->samples.data(), buffer.data(), clip->samples.size() * sizeof(float));
  if (clip->samples.empty()) {
    error = "it holds no samples";
    return nullptr;
  }
  return clip;
}

std::shared_ptr<const SoundClip> SoundClip::Pitched(double pitch) const {
  auto clip = std::make_shared<SoundClip>();
  clip->name = name;
  const double length = static_cast<double>(samples.size());
  // Ten samples give 5 at pitch 2 and 20 at pitch 0.5; a very high pitch still keeps one. Pitch
  // must be above zero.
  const auto count = static_cast<size_t>(std::max(1.0, std::floor(length / pitch)));
  clip->samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const double position = static_cast<double>(i) * pitch;
    const auto at = static_cast<size_t>(position);
    // At pitch 1.5, output 1 falls at position 1.5 and mixes samples 1 and 2 equally; past the
    // last sample the blend runs towards silence.
    const float frac = static_cast<float>(position - static_cast<double>(at));
    const float a = samples[std::min(at, samples.size() - 1)];
    const float b = at + 1 < samples.size() ? samples[at + 1] : 0.0f;
    clip->samples[i] = a + (b - a) * frac;
  }
  return clip;
}

}  // namespace rf
