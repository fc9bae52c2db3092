/*
 * Opens SDL's audio device and hooks Fill into it, which passes each buffer on to the mixer. The
 * hook keeps a plain pointer, so the mixer must outlive the output.
 */
#include "audio/sdl_mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/mixer.h"

namespace rf {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms

void Fill(void* mixer, Uint8* stream, int bytes) {
  // A stereo frame is 4 bytes, so a buffer of 4096 bytes asks for 1024 frames.
  static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(2 * sizeof(int16_t)));
}

}  // namespace

std::unique_ptr<AudioOutput> SdlMixerOutput::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // The final 0 allows no change of format, which Fill's cast to 16-bit stereo relies on.
  if (Mix_OpenAudioDevice(Mixer::kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Our mixer fills the stream in the music hook; SDL2_mixer's own channels stay unused.
  Mix_AllocateChannels(0);
  Mix_HookMusic(&Fill, &mixer);
  return std::unique_ptr<AudioOutput>(new SdlMixerOutput());
}

SdlMixerOutput::~SdlMixerOutput() {
  // Unhooked first, so the audio thread no longer reaches the mixer while the device closes.
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace rf
