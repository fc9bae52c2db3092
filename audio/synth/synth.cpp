/*
 * Makes and shapes sound one sample at a time. Oscillator produces the raw wave, taking noise from
 * its own Noise; Biquad filters it, and Envelope::At gives the level for a point in time without
 * keeping state. Phase, noise state and filter history carry over from call to call, so each voice
 * needs its own objects, called once per sample in order.
 */
#include "audio/synth/synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace rf::sound {
namespace {

// The correction that rounds off a step in a waveform (polynomial band-limited step).
double PolyBlep(double t, double dt) {
  // t is the phase and dt its step per sample; only the sample on either side of the wrap is
  // corrected. At t = 0 the result is -1, which puts a saw at 0, the middle of its jump. With dt =
  // 0 neither branch is taken, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Noise::Next() {
  // A xorshift state of 0 would stay 0 for good, which is why the constructor replaces a zero
  // seed.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(static_cast<double>(_state) / 2147483648.0 - 1.0);
}

float Oscillator::Next(double frequency) {
  if (_wave == Wave::Noise) return _noise.Next();
  // At most half a cycle per sample, so the single subtraction below is enough to bring the phase
  // back under 1.
  const double dt = std::clamp(frequency / kRate, 0.0, 0.5);
  double out = 0;
  switch (_wave) {
    case Wave::Sine: out = std::sin(2.0 * std::numbers::pi * _phase); break;
    case Wave::Triangle: out = 4.0 * std::abs(_phase - 0.5) - 1.0; break;
    case Wave::Saw: out = 2.0 * _phase - 1.0 - PolyBlep(_phase, dt); break;
    case Wave::Square:
      // A square has two jumps a cycle, up at 0 and down at 0.5, hence a second correction half a
      // cycle away with the opposite sign.
      out = (_phase < 0.5 ? 1.0 : -1.0) + PolyBlep(_phase, dt) - PolyBlep(std::fmod(_phase + 0.5, 1.0), dt);
      break;
    case Wave::Noise: break;
  }
  _phase += dt;
  if (_phase >= 1.0) _phase -= 1.0;
  return static_cast<float>(out);
}

double Envelope::At(double t, double gate) const {
  if (t < 0) return 0;
  auto open = [this](double s) {
    // At least 1 ms of attack, so even an attack of 0 rises from silence without a jump.
    const double a = std::max(attack, 0.001);
    if (s < a) return s / a;
    s -= a;
    if (s < hold) return 1.0;
    s -= hold;
    if (decay <= 0) return sustain;
    // After `decay` seconds the distance to the sustain level is a thousandth, 60 dB down. Capping
    // s at four decays stops the exponent at -12.
    return sustain + (1.0 - sustain) * std::pow(10.0, -3.0 * std::min(s, decay * 4) / decay);
  };
  if (t < gate) return open(t);
  const double r = std::max(release, 0.001);
  const double s = t - gate;
  // The release starts from open(gate), whatever level that is, so a gate that closes during the
  // attack makes no jump.
  if (s >= r) return 0;
  // A half cosine from the level at the gate down to zero: no corner to hear.
  return open(gate) * 0.5 * (1.0 + std::cos(std::numbers::pi * s / r));
}

void Biquad::Set(FilterKind kind, double cutoff, double q) {
  _kind = kind;
  if (kind == FilterKind::None) return;
  // The ceiling is 19845 Hz, below half the rate, so a cutoff of 20000 is lowered to it. Only
  // coefficients change here; the sample history stays, which lets a sweep go on without a break.
  const double f = std::clamp(cutoff, 10.0, 0.45 * kRate);
  const double w0 = 2.0 * std::numbers::pi * f / kRate;
  const double cosw = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.1));
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind) {
    case FilterKind::Lowpass: b0 = (1 - cosw) / 2, b1 = 1 - cosw, b2 = (1 - cosw) / 2; break;
    case FilterKind::Highpass: b0 = (1 + cosw) / 2, b1 = -(1 + cosw), b2 = (1 + cosw) / 2; break;
    case FilterKind::Bandpass: b0 = alpha, b1 = 0, b2 = -alpha; break;
    case FilterKind::None: break;
  }
  const double a0 = 1 + alpha;
  _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0;
  _a1 = -2 * cosw / a0, _a2 = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  if (_kind == FilterKind::None) return x;
  const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  _x2 = _x1, _x1 = x;
  _y2 = _y1, _y1 = y;
  return static_cast<float>(y);
}

double NoteFrequency(const char* name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (!name || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitone[name[0] - 'A'];
  const char* p = name + 1;
  if (*p == '#')
    ++semitone, ++p;
  else if (*p == 'b')
    --semitone, ++p;
  if (*p == '-' || !std::isdigit(static_cast<unsigned char>(*p)) || p[1] != '\0') return 0;
  const int octave = *p - '0';
  // A4 is 12 * 5 + 9 = 69, the 440 Hz reference. Cb4 has semitone -1 and gives 59, the same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace rf::sound
