#pragma once
// A sound device that plays what a mixer mixes, from the moment it is made until it is
// destroyed. Hosts make one; runs without one stay silent.
#include <functional>
#include <memory>
#include <string>

namespace rf {

class Mixer;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};

// Opens a device that pulls from the mixer; none, with the reason in error, on failure.
using AudioOutputFactory = std::function<std::unique_ptr<AudioOutput>(Mixer& mixer, std::string& error)>;

}  // namespace rf
