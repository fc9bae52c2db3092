/*
 * Connects level data to the engine's sound: the tables name the fields and the methods a binding
 * may call, and the components pass their values on to Audio.
 */
#include "kernel/audio/sound_player.h"

#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(SoundPlayer, "SoundPlayer") {
  d.Field("_sound", &SoundPlayer::_sound);
  d.Field("_volume", &SoundPlayer::_volume);
  d.Field("_pitch", &SoundPlayer::_pitch);
  d.Field("_loop", &SoundPlayer::_loop);
  d.Field("_playOnEnable", &SoundPlayer::_playOnEnable);
  d.Method("Play", &SoundPlayer::Play);
  d.Method("Stop", &SoundPlayer::Stop);
}

RF_DEFINE_CLASS(MusicPlayer, "MusicPlayer") { d.Field("_track", &MusicPlayer::_track); }

void SoundPlayer::Play() {
  Audio& audio = GetEngine().GetAudio();
  if (!_loop) {
    audio.Play(_sound, _volume, _pitch);
  } else if (!_playing) {
    _playing = audio.PlayLoop(_sound, *this, _volume);
  }
}

void SoundPlayer::Stop() {
  if (_playing) GetEngine().GetAudio().Stop(_playing);
  // Forgetting the id lets the next Play start a new loop.
  _playing = 0;
}

void SoundPlayer::OnEnable() {
  if (_playOnEnable) Play();
}

void MusicPlayer::OnEnable() { GetEngine().GetAudio().PlayMusic(_track); }

}  // namespace rf
