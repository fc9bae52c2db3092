#include "audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

Mixer::Mixer() { _buses[static_cast<int>(Bus::Music)].base = _buses[static_cast<int>(Bus::Music)].gain = kMusicGain; }

void Mixer::Fade(Voice& voice, float target, double seconds) {
  voice.target = target;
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
      if (v.clip->name != request.clip->name) continue;  // any pitch of it
      ++same;
      if (!newest || v.started > newest->started) newest = &v;
      if (!oldestSame || v.started < oldestSame->started) oldestSame = &v;
    }
    if (newest && !request.loop && !newest->loop && _frame - newest->started <= kMergeSeconds * kRate) {
      // Two starts this close sound as one; the sum of their energies sets the level.
      newest->volume = std::min(1.0f, std::sqrt(newest->volume * newest->volume + request.volume * request.volume));
      return {Outcome::Merged, newest->id};
    }
    if (same >= kMaxSameSound) return {};
    if (heard >= kMaxVoices) {
      if (!oldestOneShot) return {};
      Fade(*oldestOneShot, 0, kStopSeconds);
      oldestOneShot->stopping = true;
    }
  }
  Voice* slot = FreeSlot();
  if (!slot) return {};
  Voice v;
  v.id = _nextId++;
  if (_nextId == 0) _nextId = 1;
  v.clip = request.clip;
  v.step = std::clamp(static_cast<double>(request.pitch), 0.25, 4.0);
  v.volume = std::clamp(request.volume, 0.0f, 1.0f);
  v.loop = request.loop;
  v.bus = request.bus;
  v.scene = request.scene;
  v.started = _frame;
  // A mono clip is spread by equal power, so no channel is ever louder than the clip itself
  // and the limiter stays out of a lone sound's way. A stereo clip is already spread: in the
  // middle each channel is played as it is, and a place turns the far side down.
  const double angle = (std::clamp(request.pan, -1.0f, 1.0f) * kMaxPan + 1) * std::numbers::pi / 4;
  const double scale = request.clip->channels == 2 ? std::sqrt(2.0) : 1.0;
  v.left = static_cast<float>(std::min(1.0, scale * std::cos(angle)));
  v.right = static_cast<float>(std::min(1.0, scale * std::sin(angle)));
  v.gain = request.fadeIn > 0 ? 0.0f : 1.0f;
  Fade(v, 1, request.fadeIn);
  *slot = std::move(v);
  return {Outcome::Started, slot->id};
}

void Mixer::Stop(uint32_t voice, double fadeSeconds) {
  std::lock_guard lock(_lock);
  if (Voice* v = Find(voice)) {
    v->stopping = true;
    Fade(*v, 0, fadeSeconds);
  }
}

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

void Mixer::SetPaused(Bus bus, bool paused) {
  std::lock_guard lock(_lock);
  _buses[static_cast<int>(bus)].paused = paused;
}

bool Mixer::IsPlaying(uint32_t voice) const {
  std::lock_guard lock(_lock);
  const Voice* v = Find(voice);
  return v && !v->stopping;
}

int Mixer::Voices(Bus bus) const {
  std::lock_guard lock(_lock);
  return static_cast<int>(
      std::count_if(_voices.begin(), _voices.end(), [bus](const Voice& v) { return Heard(v) && v.bus == bus; }));
}

void Mixer::RenderVoice(Voice& v, float busStart, float busEnd, float* out, int frames) {
  // The voice's fade over this chunk; the product of the two fades is taken as a line
  // from its start to its end, which is smooth enough over one chunk.
  const float fadeStart = v.gain;
  float fadeEnd = v.gain + v.gainStep * static_cast<float>(frames);
  if (v.gainStep != 0 && ((v.gainStep > 0 && fadeEnd >= v.target) || (v.gainStep < 0 && fadeEnd <= v.target))) {
    fadeEnd = v.target;
    v.gainStep = 0;
  }
  v.gain = fadeEnd;
  float gain = v.volume * fadeStart * busStart;
  const float gainStep = (v.volume * fadeEnd * busEnd - gain) / static_cast<float>(frames);

  const float* s = v.clip->samples.data();
  const bool stereo = v.clip->channels == 2;
  const float left = v.left, right = v.right;
  const auto size = static_cast<double>(v.clip->Frames());
  const double last = size - 1;  // from here on the next frame is past the end
  int i = 0;
  while (i < frames) {
    if (v.position >= size) {
      if (!v.loop) break;
      v.position -= size;
    }
    // The span of positions before the last frame, where a frame and the next are both
    // inside the clip: one tight loop.
    int span = frames - i;
    if (v.position < last) {
      int inside = static_cast<int>(std::ceil((last - v.position) / v.step));
      while (inside > 0 && v.position + v.step * (inside - 1) >= last) --inside;
      span = std::min(span, inside);
    }
    if (v.position < last && span > 0) {
      // Each sample from its own index, not from the one before: no chain of additions
      // for the processor to wait on.
      const double base = v.position;
      const double step = v.step;
      float* o = out ? out + 2 * i : nullptr;
      if (o && !stereo && step == 1.0 && base == std::floor(base)) {
        // Unpitched, on whole samples: a plain scaled add, which the compiler vectorises.
        const float* from = s + static_cast<int64_t>(base);
        for (int k = 0; k < span; ++k) {
          const float x = from[k] * (gain + gainStep * static_cast<float>(k));
          o[2 * k] += x * left;
          o[2 * k + 1] += x * right;
        }
      } else if (o && !stereo) {
        for (int k = 0; k < span; ++k) {
          const double position = base + step * k;
          const auto at = static_cast<int64_t>(position);
          const float frac = static_cast<float>(position - static_cast<double>(at));
          const float x = (s[at] + (s[at + 1] - s[at]) * frac) * (gain + gainStep * static_cast<float>(k));
          o[2 * k] += x * left;
          o[2 * k + 1] += x * right;
        }
      } else if (o) {
        for (int k = 0; k < span; ++k) {
          const double position = base + step * k;
          const auto at = static_cast<int64_t>(position);
          const float frac = static_cast<float>(position - static_cast<double>(at));
          const float g = gain + gainStep * static_cast<float>(k);
          const float* f = s + 2 * at;
          o[2 * k] += (f[0] + (f[2] - f[0]) * frac) * g * left;
          o[2 * k + 1] += (f[1] + (f[3] - f[1]) * frac) * g * right;
        }
      }
      gain += gainStep * static_cast<float>(span);
      v.position = base + step * span;
      i += span;
      if (v.position < last) continue;
    }
    if (i >= frames || v.position >= size) continue;
    // The last frame runs into the first again for a loop, into silence for a one-shot.
    const auto at = static_cast<size_t>(v.position);
    const float frac = static_cast<float>(v.position - static_cast<double>(at));
    if (out) {
      const size_t channels = stereo ? 2 : 1;
      for (size_t c = 0; c < 2; ++c) {
        const size_t from = stereo ? c : 0;
        const float now = s[at * channels + from];
        const float next = v.loop ? s[from] : 0.0f;
        out[2 * i + static_cast<int>(c)] += (now + (next - now) * frac) * gain * (c == 0 ? left : right);
      }
    }
    gain += gainStep;
    v.position += v.step;
    ++i;
  }
  const bool ended = !v.loop && v.position >= size;
  if (ended || (v.stopping && v.gainStep == 0 && v.gain <= 0)) {
    v.id = 0;
    v.clip.reset();
  }
}

void Mixer::Render(float* out, int frames) {
  std::lock_guard lock(_lock);
  if (out) std::fill(out, out + 2 * frames, 0.0f);
  const double pauseFrames = kPauseSeconds * kRate;
  for (int b = 0; b < 2; ++b) {
    BusState& bus = _buses[static_cast<size_t>(b)];
    const float target = bus.paused ? 0.0f : bus.base;
    const float most = static_cast<float>(bus.base / pauseFrames) * static_cast<float>(frames);
    const float end = target > bus.gain ? std::min(bus.gain + most, target) : std::max(bus.gain - most, target);
    // A bus that has faded out all the way holds its voices still.
    if (bus.paused && bus.gain <= 0) continue;
    for (Voice& v : _voices) {
      if (v.id != 0 && static_cast<int>(v.bus) == b) RenderVoice(v, bus.gain, end, out, frames);
    }
    bus.gain = end;
  }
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
    for (int i = 0; i < 2 * n; ++i) peak = std::max(peak, std::abs(_scratch[static_cast<size_t>(i)]));
    const float wanted = peak > kTarget ? kTarget / peak : 1.0f;
    const float end = wanted < _limiterGain ? wanted : std::min(wanted, _limiterGain + release * static_cast<float>(n));
    const float step = (end - _limiterGain) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      _limiterGain += step;
      for (int c = 0; c < 2; ++c) {
        const float scaled = Bend(_scratch[static_cast<size_t>(2 * i + c)] * _limiterGain) * 32767.0f;
        out[2 * i + c] = static_cast<int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
      }
    }
    out += 2 * n;
    frames -= n;
  }
}

void Mixer::Advance(int frames) {
  while (frames > 0) {
    const int n = std::min(frames, kChunk);
    Render(nullptr, n);
    frames -= n;
  }
}

}  // namespace rf
