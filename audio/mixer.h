#pragma once
// The software mixer: voices of mono or stereo clips with volume, pitch and a place
// between left and right, two buses (effects and music) and a cap on effect voices, mixed
// into 16-bit stereo for the device. Pitch is played, not prepared: a voice steps through
// its clip at its pitch, so no start resamples anything.
//
// A place is -1 (the screen's left edge) to 1 (its right edge), heard gently: the edges
// sit kMaxPan of the way to their side, equal power (a mono clip in the middle is 3 dB
// down in each channel), never in one ear alone. Music is a stereo clip played at full gain.
//
// The cap: at most kMaxVoices effect voices at once, at most kMaxSameSound of one sound
// (clips of one name, whatever their pitch).
// A start of a clip within kMergeSeconds of the last start of that clip is merged into
// that voice (it gets a little louder) instead of starting another; a clip at its own cap
// is dropped; a full mixer takes the slot of its oldest one-shot, faded out quickly.
//
// Thread-safe: the device's thread mixes while the game's thread starts and stops voices.
// Without a device, Advance moves the voices on by the same code, so runs repeat exactly.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/sound_clip.h"

namespace rf {

class Mixer {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kMaxVoices = 8;
  static constexpr int kMaxSameSound = 3;
  static constexpr double kMergeSeconds = 0.05;
  static constexpr double kStopSeconds = 0.02;  // fade of a stop, short enough to feel at once
  static constexpr float kMusicGain = 0.45f;    // music sits under the quietest effect
  static constexpr double kMaxPan = 0.6;

  enum class Bus { Effects, Music };
  enum class Outcome { Started, Merged, Dropped };

  struct Request {
    std::shared_ptr<const SoundClip> clip;
    float volume = 1;
    float pitch = 1;
    float pan = 0;  // -1 left edge to 1 right edge
    bool loop = false;
    Bus bus = Bus::Effects;
    int scene = 0;      // effects of a scene stop with it
    double fadeIn = 0;  // seconds
  };
  struct Result {
    Outcome outcome = Outcome::Dropped;
    uint32_t voice = 0;  // the voice that plays it; 0 when dropped
  };

  Mixer();

  Result Play(const Request& request);
  void Stop(uint32_t voice, double fadeSeconds = kStopSeconds);
  // Effects of every scene but keepScene (all of them for -1).
  void StopEffects(int keepScene = -1, double fadeSeconds = kStopSeconds);
  void StopAll(double fadeSeconds = kStopSeconds);
  // Moves a voice to another scene's effects.
  void Retag(uint32_t voice, int scene);
  // A paused bus fades out and then holds its voices where they are.
  void SetPaused(Bus bus, bool paused);
  bool IsPlaying(uint32_t voice) const;
  int Voices(Bus bus) const;  // voices that are heard (not fading out for good)

  // Interleaved stereo, frames of two samples.
  void Mix(int16_t* out, int frames);
  // Moves the voices on by frames without producing sound.
  void Advance(int frames);

 private:
  static constexpr int kSlots = 16;  // the cap plus room for voices that are fading out
  static constexpr int kChunk = 512;

  struct Voice {
    uint32_t id = 0;  // 0: a free slot
    std::shared_ptr<const SoundClip> clip;
    double position = 0;
    double step = 1;
    float volume = 1;
    float left = 1, right = 1;  // the place's gains
    float gain = 0;             // the fade, ramping towards target
    float target = 1;
    float gainStep = 0;
    bool loop = false;
    bool stopping = false;
    Bus bus = Bus::Effects;
    int scene = 0;
    int64_t started = 0;  // mixer frame of the start
  };
  struct BusState {
    float gain = 1;
    float base = 1;
    bool paused = false;
  };

  void Render(float* out, int frames);
  void RenderVoice(Voice& voice, float busStart, float busEnd, float* out, int frames);
  static void Fade(Voice& voice, float target, double seconds);
  Voice* FreeSlot();
  Voice* Find(uint32_t id);
  const Voice* Find(uint32_t id) const;
  static bool Heard(const Voice& v) { return v.id != 0 && !v.stopping; }

  mutable std::mutex _lock;
  std::array<Voice, kSlots> _voices;
  std::array<BusState, 2> _buses;
  std::array<float, 2 * kChunk> _scratch{};  // interleaved stereo
  int64_t _frame = 0;
  float _limiterGain = 1;  // the device thread's alone
  uint32_t _nextId = 1;
};

}  // namespace rf
