#pragma once
// The engine's sound: effects by asset path with volume and pitch, loops that stop with
// the component that owns them, one music track that plays on across scene loads, and
// the device, when a host opens one. Without a device every sound still runs its course
// in the mixer, silently, so a run without one (a headless run) counts what would have
// been heard, voice cap included.
//
//   Audio& audio = GetEngine().GetAudio();
//   audio.Play("sounds/cut.wav");                             // pitch spread a little
//   audio.PlayAt("sounds/bounce.wav", platform.Position());   // left or right, as on screen
//   uint32_t fan = audio.PlayLoop("sounds/fan.wav", *this);   // ends with this component
//   audio.PlayMusic("sounds/music.wav");                      // the same track goes on
//
// Asset paths are relative to the sound folder (EngineOptions::soundRoot), where the
// build writes the generated sounds. A file that cannot be read is logged once and stays
// silent. Effects stop when their scene is unloaded; the music does not. The gates (the
// player's settings) are asked at every play and every frame, so a change is heard at once.
// The music is read only once it is to be heard: with the music switched off (and in a
// headless run that switches it off) its file is never decoded.
//
// Where the sound files are not shipped (the browser build), a sound is made from its
// recipe instead: a SoundMaker makes them in the background (Expect, then Provide), and
// a sound asked for with neither file nor maker is made on first use from the recipe
// folder (EngineOptions::soundRecipes).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_output.h"
#include "audio/mixer.h"
#include "base/math_types.h"
#include "base/object.h"

namespace rf {

class Component;
class Engine;

class Audio {
 public:
  static constexpr float kPitchSpread = 0.04f;  // a repeat sounds alive, not mechanical
  static constexpr double kMusicFadeIn = 1.5;
  static constexpr double kMusicFadeOut = 0.6;

  struct Played {
    std::string name;
    long long frame;
    float pitch = 1;  // as the mixer plays it, spread included
  };

  explicit Audio(Engine& engine);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // A one-shot effect; spread is the largest relative change of pitch drawn at random.
  // Whether it started (a merged or dropped start, or a closed gate, did not).
  bool Play(const std::string& asset, float volume = 1, float pitch = 1, float spread = kPitchSpread);
  // The same, placed left or right by where `where` (world units) is on the main camera's
  // view; in the middle without a camera.
  bool PlayAt(const std::string& asset, const Vector3& where, float volume = 1, float pitch = 1,
              float spread = kPitchSpread);
  // A looping effect that plays while owner is active and enabled; returns its id.
  uint32_t PlayLoop(const std::string& asset, const Component& owner, float volume = 1);
  void Stop(uint32_t loop);
  bool IsLooping(uint32_t loop) const;

  // The one music track; asking for the one that plays leaves it playing.
  void PlayMusic(const std::string& asset);
  void StopMusic();
  bool MusicPlaying() const;

  // Both default to open. Asked at every play and every frame.
  void SetGates(std::function<bool()> effects, std::function<bool()> music);
  // A window without focus pauses the music.
  void SetFocused(bool focused);

  // A sound that is being made: until it is provided it plays as silence, without a word,
  // and a loop or the music asked for meanwhile starts once it is there.
  void Expect(const std::string& asset);
  void Provide(const std::string& asset, std::shared_ptr<const SoundClip> clip);
  bool IsExpected(const std::string& asset) const { return _expected.count(asset) > 0; }

  // Reads or makes now each one-shot effect that the recipe folder lists, so that no first
  // play does it inside a frame. The loops (the music among them) still wait for their
  // first play, and a sound that cannot be had (no file, no recipe to make it from, or
  // one being made) is left to its first play, which says so as before.
  void PrepareEffects(const std::string& recipeFolder);
  // The sound is read or made and ready to play.
  bool IsReady(const std::string& asset) const;

  // Opens a device; a failure is logged once and leaves the game silent.
  bool OpenOutput(AudioOutputFactory factory);
  // After a device went away: the same factory once more, else silence (logged once).
  void ReopenOutput();
  // Fades everything out briefly, then closes the device.
  void CloseOutput();
  bool HasOutput() const { return _output != nullptr; }

  // Called by the engine once a frame, after the frame's work.
  void Update(float unscaledDelta);

  // Every start, in order, and the starts by sound name in order of the first.
  const std::vector<Played>& History() const { return _history; }
  std::vector<std::pair<std::string, int>> Counts() const;

  Mixer& GetMixer() { return _mixer; }

 private:
  struct Loop {
    uint32_t id;
    Ref<Component> owner;
    std::string asset;
    std::shared_ptr<const SoundClip> clip;  // none while it is being made
    float volume;
    uint32_t voice = 0;
  };

  std::shared_ptr<const SoundClip> Clip(const std::string& asset);
  bool CanHave(const std::string& asset) const;
  std::shared_ptr<const SoundClip> FromRecipe(const std::string& asset, std::string& error) const;
  bool Start(const std::string& asset, float volume, float pitch, float spread, float pan);
  float Pan(const Vector3& where) const;
  bool EffectsOpen() const { return !_effectsGate || _effectsGate(); }
  bool MusicOpen() const { return !_musicGate || _musicGate(); }
  int Scene() const;
  void Record(const SoundClip& clip, float pitch = 1);
  float Spread(float spread);
  void UpdateLoops(bool open);
  void UpdateMusic();

  Engine& _engine;
  Mixer _mixer;
  std::unique_ptr<AudioOutput> _output;
  AudioOutputFactory _factory;
  std::function<bool()> _effectsGate, _musicGate;
  std::map<std::string, std::shared_ptr<const SoundClip>> _clips;  // none: could not be read
  std::set<std::string> _expected;
  std::vector<Loop> _loops;
  uint32_t _nextLoop = 1;
  std::string _musicAsset;
  std::shared_ptr<const SoundClip> _musicClip;
  uint32_t _musicVoice = 0;
  bool _focused = true;
  bool _effectsWereOpen = true;
  int _lastScene = -1;
  double _pendingFrames = 0;
  std::vector<uint32_t> _startedThisFrame;
  uint32_t _random;
  std::vector<Played> _history;
};

}  // namespace rf
