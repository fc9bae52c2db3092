/*
 * Makes clips at the mixer's rate from WAV files or from samples in memory. Files go through SDL's
 * converter, which also changes the sample format and channel count; samples in memory go through
 * Pitched, which resamples by drawing a line between neighbouring frames. Clips are handed out as
 * const, so several owners can share one.
 */
#include "audio/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include <SDL.h>

namespace rf {

std::shared_ptr<const SoundClip> SoundClip::LoadWav(const std::string& path, int rate, std::string& error) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &length)) {
    error = SDL_GetError();
    return nullptr;
  }
  // The converter is asked for this count, so a file of six channels comes out as one.
  const int channels = format.channels == 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, static_cast<Uint8>(channels),
                        rate) < 0) {
    error = SDL_GetError();
    SDL_FreeWAV(data);
    return nullptr;
  }
  // The conversion works in place in a buffer len_mult times the file's data; nothing
  // reads a byte of it before it is written, so it is not cleared first.
  const size_t room = static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1));
  // new float[n] leaves the floats uninitialised, like make_unique_for_overwrite (which
  // the browser build's library lacks).
  std::unique_ptr<float[]> buffer(new float[room / sizeof(float) + 1]);
  std::memcpy(buffer.get(), data, length);
  // The copy is all that is needed from here on, so the failure returns below have nothing of
  // SDL's to free.
  SDL_FreeWAV(data);
  cvt.buf = reinterpret_cast<Uint8*>(buffer.get());
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a conversion the data is already float at the right rate, and its size is the file's
  // own length.
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::filesystem::path(path).stem().string();
  clip->channels = channels;
  clip->samples.assign(buffer.get(), buffer.get() + bytes / sizeof(float));
  if (clip->samples.empty()) {
    error = "it holds no samples";
    return nullptr;
  }
  return clip;
}

std::shared_ptr<const SoundClip> SoundClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int from, int rate) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = std::move(name);
  clip->channels = channels;
  clip->samples = std::move(samples);
  // Empty samples must stop here, since Pitched reads the last frame at size - 1.
  if (from == rate || clip->samples.empty()) return clip;
  // From 22050 to 44100 the pitch is 0.5: twice the frames, which last as long at the new rate.
  return clip->Pitched(static_cast<double>(from) / rate);
}

std::shared_ptr<const SoundClip> SoundClip::Pitched(double pitch) const {
  auto clip = std::make_shared<SoundClip>();
  clip->name = name;
  clip->channels = channels;
  const auto step = static_cast<size_t>(channels);
  const size_t size = Frames();
  // 100 frames at a pitch of 3 give 33. At least one frame is kept however high the pitch, which
  // must be above 0.
  const auto count = static_cast<size_t>(std::max(1.0, std::floor(static_cast<double>(size) / pitch)));
  clip->samples.resize(count * step);
  for (size_t i = 0; i < count; ++i) {
    const double position = static_cast<double>(i) * pitch;
    const auto at = static_cast<size_t>(position);
    const float frac = static_cast<float>(position - static_cast<double>(at));
    for (size_t c = 0; c < step; ++c) {
      const float a = samples[std::min(at, size - 1) * step + c];
      // Past the last frame the line runs to silence: frames 0.8 and 0.4 at a pitch of 0.5 become
      // 0.8, 0.6, 0.4 and 0.2.
      const float b = at + 1 < size ? samples[(at + 1) * step + c] : 0.0f;
      clip->samples[i * step + c] = a + (b - a) * frac;
    }
  }
  return clip;
}

}  // namespace rf
