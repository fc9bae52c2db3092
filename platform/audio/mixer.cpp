/*
 * Plays clips as voices on two buses and mixes them into 16-bit stereo. Play fills a slot, the
 * stop methods mark voices and start their fades, and rendering frees a slot by setting its id to
 * 0. Mix and Advance both run through Render, which moves positions, fades, bus gains and the
 * _frame clock. _lock guards that state; Fade, FreeSlot, Find and RenderVoice do not take it and
 * rely on their callers. Mix uses _scratch and _limiterGain outside the lock, so it must not run
 * on two threads at once.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace rf {
namespace {

constexpr double kPauseSeconds = 0.15;
constexpr float kCeiling = 0.97f;  // about -0.3 dBFS

// Bends what still reaches past the knee smoothly towards the ceiling.
float Bend(float x) {
  constexpr float kKnee = 0.85f;
  const float a = std::abs(x);
  if (a <= kKnee) return x;
  const float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
  return x < 0 ? -bent : bent;
}

}  // namespace

// base is the level a bus returns to after a pause and gain the current one; setting both starts
// the music at its level without a ramp.
Mixer::Mixer() { _buses[static_cast<int>(Bus::Music)].base = _buses[static_cast<int>(Bus::Music)].gain = kMusicGain; }

void Mixer::Fade(Voice& voice, float target, double seconds) {
  voice.target = target;
  // At least one frame, so zero seconds divides by one and the target is reached on the next
  // rendered frame.
  const double frames = std::max(1.0, seconds * kRate);
  voice.gainStep = static_cast<float>((target - voice.gain) / frames);
  if (voice.gainStep == 0) voice.gain = target;
}

Mixer::Voice* Mixer::FreeSlot() {
  for (Voice& v : _voices) {
    if (v.id == 0) return &v;
  }
  // No free slot: the voice closest to silence makes room.
  Voice* quietest = nullptr;
  // Just voices already fading out may be taken. With none of those the result is null, and Play
  // starts nothing.
  for (Voice& v : _voices) {
    if (v.stopping && (!quietest || v.gain < quietest->gain)) quietest = &v;
  }
  return quietest;
}

Mixer::Voice* Mixer::Find(uint32_t id) {
  for (Voice& v : _voices) {
    if (id != 0 && v.id == id) return &v;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Find(uint32_t id) const { return const_cast<Mixer*>(this)->Find(id); }

// Effects are first merged or limited, in that order, so a merged request needs no room of its
// own; music goes straight to finding a slot. An empty result means nothing was started.
Mixer::Result Mixer::Play(const Request& request) {
  if (!request.clip || request.clip->samples.empty()) return {};
  std::lock_guard lock(_lock);
  if (request.bus == Bus::Effects) {
    Voice* newest = nullptr;
    Voice* oldestSame = nullptr;
    Voice* oldestOneShot = nullptr;
    int same = 0, heard = 0;
    for (Voice& v : _voices) {
      if (!Heard(v) || v.bus != Bus::Effects) continue;
      ++heard;
      if (!v.loop && (!oldestOneShot || v.started < oldestOneShot->started)) oldestOneShot = &v;
      if (v.clip != request.clip) continue;
      ++same;
      if (!newest || v.started > newest->started) newest = &v;
      if (!oldestSame || v.started < oldestSame->started) oldestSame = &v;
    }
    // Volumes 0.3 and 0.4 merge to 0.5. The caller gets the id of the voice already playing, so
    // stopping it silences both.
    if (newest && !request.loop && !newest->loop && _frame - newest->started <= kMergeSeconds * kRate) {
      // Two starts this close sound as one; the sum of their energies sets the level.
      newest->volume = std::min(1.0f, std::sqrt(newest->volume * newest->volume + request.volume * request.volume));
      return {Outcome::Merged, newest->id};
    }
    if (same >= kMaxSameSound) return {};
    if (heard >= kMaxVoices) {
      // Loops are not pushed out, so when loops alone fill the limit the new sound is refused.
      if (!oldestOneShot) return {};
      Fade(*oldestOneShot, 0, kStopSeconds);
      oldestOneShot->stopping = true;
    }
  }
  Voice* slot = FreeSlot();
  if (!slot) return {};
  Voice v;
  v.id = _nextId++;
  // Id 0 marks a free slot, so it is skipped when the counter wraps.
  if (_nextId == 0) _nextId = 1;
  v.clip = request.clip;
  v.step = std::clamp(static_cast<double>(request.pitch), 0.25, 4.0);
  v.volume = std::clamp(request.volume, 0.0f, 1.0f);
  v.loop = request.loop;
  v.bus = request.bus;
  v.scene = request.scene;
  v.started = _frame;
  // Without a fade-in the gain starts at its target, and Fade leaves a step of 0.
  v.gain = request.fadeIn > 0 ? 0.0f : 1.0f;
  Fade(v, 1, request.fadeIn);
  *slot = std::move(v);
  return {Outcome::Started, slot->id};
}

// Fades from the current gain, so a voice stopped during its fade-in does not jump. The slot stays
// taken until rendering reaches silence.
void Mixer::Stop(uint32_t voice, double fadeSeconds) {
  std::lock_guard lock(_lock);
  if (Voice* v = Find(voice)) {
    v->stopping = true;
    Fade(*v, 0, fadeSeconds);
  }
}

// A negative keepScene spares no effect.
void Mixer::StopEffects(int keepScene, double fadeSeconds) {
  std::lock_guard lock(_lock);
  for (Voice& v : _voices) {
    if (v.id == 0 || v.bus != Bus::Effects || (keepScene >= 0 && v.scene == keepScene)) continue;
    v.stopping = true;
    Fade(v, 0, fadeSeconds);
  }
}

void Mixer::StopAll(double fadeSeconds) {
  std::lock_guard lock(_lock);
  for (Voice& v : _voices) {
    if (v.id == 0) continue;
    v.stopping = true;
    Fade(v, 0, fadeSeconds);
  }
}

void Mixer::Retag(uint32_t voice, int scene) {
  std::lock_guard lock(_lock);
  if (Voice* v = Find(voice)) v->scene = scene;
}

// Just sets the flag; Render then ramps the bus gain over kPauseSeconds.
void Mixer::SetPaused(Bus bus, bool paused) {
  std::lock_guard lock(_lock);
  _buses[static_cast<int>(bus)].paused = paused;
}

// Turns false as soon as a stop is asked for, though the fade may still be heard.
bool Mixer::IsPlaying(uint32_t voice) const {
  std::lock_guard lock(_lock);
  const Voice* v = Find(voice);
  return v && !v->stopping;
}

int Mixer::Voices(Bus bus) const {
  std::lock_guard lock(_lock);
  return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [bus](const Voice& v) { return Heard(v) && v.bus == bus; }));
}

// Adds one voice to out, or with a null out just moves it on, so that fades and endings happen on
// the same frames either way.
void Mixer::RenderVoice(Voice& v, float busGain, float busStep, float* out, int frames) {
  const std::vector<float>& s = v.clip->samples;
  const double length = static_cast<double>(s.size());
  for (int i = 0; i < frames; ++i) {
    if (v.position >= length) {
      if (!v.loop) {
        v.id = 0;
        v.clip.reset();
        return;
      }
      v.position -= length;
    }
    const auto at = static_cast<size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(at));
    // The sample after the last is the first again for a loop, silence for a one-shot.
    const float next = at + 1 < s.size() ? s[at + 1] : (v.loop ? s[0] : 0.0f);
    // Position 10.25 gives three quarters of sample 10 and one quarter of sample 11.
    const float value = s[at] + (next - s[at]) * frac;
    if (out) out[i] += value * v.volume * v.gain * busGain;
    busGain += busStep;
    v.position += v.step;
    if (v.gainStep != 0) {
      v.gain += v.gainStep;
      // Rounded steps may overshoot, so the gain is set to the target exactly; a step of 0 then
      // marks the fade as finished.
      if ((v.gainStep > 0 && v.gain >= v.target) || (v.gainStep < 0 && v.gain <= v.target)) {
        v.gain = v.target;
        v.gainStep = 0;
      }
    }
    // This also frees a voice stopped before its fade-in began, whose gain and step are both 0.
    if (v.stopping && v.gainStep == 0 && v.gain <= 0) {
      v.id = 0;
      v.clip.reset();
      return;
    }
  }
}

// frames must be above zero, as the bus ramp divides by it; Mix and Advance ensure this.
void Mixer::Render(float* out, int frames) {
  std::lock_guard lock(_lock);
  if (out) std::fill(out, out + frames, 0.0f);
  const double pauseFrames = kPauseSeconds * kRate;
  for (int b = 0; b < 2; ++b) {
    BusState& bus = _buses[static_cast<size_t>(b)];
    const float target = bus.paused ? 0.0f : bus.base;
    const float step = static_cast<float>(bus.base / pauseFrames) * (target > bus.gain ? 1.0f : -1.0f);
    float end = bus.gain + step * static_cast<float>(frames);
    // Stops the ramp at the target. A bus already there gets a downward step, which the max
    // undoes.
    end = target > bus.gain ? std::min(end, target) : std::max(end, target);
    const float perFrame = (end - bus.gain) / static_cast<float>(frames);
    // A bus that has faded out all the way holds its voices still.
    if (bus.paused && bus.gain <= 0) continue;
    for (Voice& v : _voices) {
      if (v.id != 0 && static_cast<int>(v.bus) == b) RenderVoice(v, bus.gain, perFrame, out, frames);
    }
    bus.gain = end;
  }
  // The clock also runs while a bus is paused, so the merge window in Play counts output time.
  _frame += frames;
}

void Mixer::Mix(int16_t* out, int frames) {
  constexpr float kTarget = 0.85f;
  const float release = static_cast<float>(1.0 / (0.25 * kRate));  // back to full gain in a quarter second
  while (frames > 0) {
    const int n = std::min(frames, kChunk);
    Render(_scratch.data(), n);
    // Several loud voices at once are turned down together, so the sum keeps its shape.
    float peak = 0;
    for (int i = 0; i < n; ++i) peak = std::max(peak, std::abs(_scratch[static_cast<size_t>(i)]));
    // A peak of 1.7 asks for gain 0.5; silence asks for 1 and avoids dividing by zero.
    const float wanted = peak > kTarget ? kTarget / peak : 1.0f;
    // The gain falls as far as needed within one chunk but rises slowly. It is ramped across the
    // chunk to avoid a click, so early samples may still be too loud, and Bend holds those under
    // the ceiling.
    const float end = wanted < _limiterGain ? wanted : std::min(wanted, _limiterGain + release * static_cast<float>(n));
    const float step = (end - _limiterGain) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      _limiterGain += step;
      const float limited = Bend(_scratch[static_cast<size_t>(i)] * _limiterGain);
      const auto value = static_cast<int16_t>(std::lround(limited * 32767.0f));
      out[2 * i] = value;
      out[2 * i + 1] = value;
    }
    out += 2 * n;
    frames -= n;
  }
}

// Moves voices, fades and the clock on without sound; the limiter's gain is left as it was.
void Mixer::Advance(int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kChunk);
    Render(nullptr, n);
    frames -= n;
  }
}

}  // namespace rf
