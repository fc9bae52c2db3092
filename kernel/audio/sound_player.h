#pragma once
// Plays the sound that its level data names: at a binding's call (a button's click, for
// one), or as soon as it is enabled. A looping sound plays until Stop, or until this
// component is disabled or destroyed.
//
//   {"type": "SoundPlayer", "fields": {"_sound": "sounds/tap.wav", "_volume": 0.8}}
//   "_onClick": [..., {"target": {"ref": "button"}, "component": "SoundPlayer", "method": "Play"}]
#include <cstdint>
#include <string>

#include "kernel/behaviour.h"

namespace rf {

class SoundPlayer : public Behaviour {
  RF_CLASS(SoundPlayer, Behaviour)

 public:
  void Play();
  void Stop();

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  std::string _sound;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _playOnEnable = false;
  uint32_t _playing = 0;  // the loop that plays
};

// Plays its track as the music when enabled. The music goes on across scene loads, so a
// scene that asks for the track that already plays changes nothing.
class MusicPlayer : public Behaviour {
  RF_CLASS(MusicPlayer, Behaviour)

 protected:
  void OnEnable() override;

 private:
  std::string _track;
};

}  // namespace rf
