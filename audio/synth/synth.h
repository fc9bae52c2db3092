#pragma once
// The building blocks of the sound recipes: oscillators, noise, envelopes and filters,
// each stepped one sample at a time at the generator's fixed rate.
#include <cstdint>

namespace rf::sound {

constexpr int kRate = 44100;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// White noise in [-1, 1) from a xorshift generator, so every build writes the same bytes.
class Noise {
 public:
  explicit Noise(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
  float Next();

 private:
  uint32_t _state;
};

// One oscillator; square and saw have band-limited edges, so high notes do not alias.
class Oscillator {
 public:
  Oscillator(Wave wave, uint32_t seed, double phase = 0) : _wave(wave), _phase(phase), _noise(seed) {}
  float Next(double frequency);

 private:
  Wave _wave;
  double _phase;
  Noise _noise;
};

// Attack, hold, decay to the sustain level while the gate is open, then release. Starts
// and ends at silence, so no layer clicks in or out.
struct Envelope {
  double attack = 0.002;
  double hold = 0;
  double decay = 0.2;  // seconds to fall 60 dB towards the sustain level
  double sustain = 0;
  double release = 0.01;

  double At(double t, double gate) const;
};

enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// A second-order filter (the RBJ cookbook forms) whose cutoff may move while it runs.
class Biquad {
 public:
  void Set(FilterKind kind, double cutoff, double q);
  float Process(float x);

 private:
  FilterKind _kind = FilterKind::None;
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Frequency of a note name such as "A4" (440 Hz), "F#3" or "Bb2"; 0 when it is not one.
double NoteFrequency(const char* name);

}  // namespace rf::sound
