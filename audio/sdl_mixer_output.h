#pragma once
// The default sound device through SDL2_mixer: 44.1 kHz 16-bit stereo (SDL converts to
// whatever the device wants), fed by the mixer from SDL's audio thread.
#include <memory>
#include <string>

#include "audio/audio_output.h"

namespace rf {

class SdlMixerOutput : public AudioOutput {
 public:
  static std::unique_ptr<AudioOutput> Open(Mixer& mixer, std::string& error);
  ~SdlMixerOutput() override;

 private:
  SdlMixerOutput() = default;
};

}  // namespace rf
