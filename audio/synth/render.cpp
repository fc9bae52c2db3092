/*
 * Mixes a recipe into one buffer of floats and levels the result. The RecipeRender constructor
 * flattens layers and notes into a list of voices and checks that they fit; Step then works
 * through the list with one LayerRender at a time, each adding its samples to the shared buffer.
 * Only after the last voice are the offset removed, the ends faded and the peak set, in that
 * order, because the peak has to be measured on the finished mix.
 */
#include "audio/synth/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace rf::sound {
namespace {

// New coefficients cost a sine and a cosine; at 44100 Hz, 16 samples are about 0.36 ms.
constexpr int kFilterUpdate = 16;  // samples between cutoff updates of a sweeping filter

// u runs from 0 to 1. Halfway from 800 to 200 the exponential slide is at 400, an equal musical
// interval per unit of time, and the linear one at 500.
double Slide(double from, double to, double u, bool exponential) {
  if (to <= 0) return from;
  return exponential ? from * std::pow(to / from, u) : from + (to - from) * u;
}

}  // namespace

// One layer at one pitch, added into the output a run of samples at a time.
class LayerRender {
 public:
  // Keeps a reference to the layer, which must outlive this object. The count covers gate and
  // release, with the same 1 ms floor on the release as Envelope::At, so the envelope has closed
  // when the samples run out.
  LayerRender(const Layer& l, double frequency, double gate, double gain, long at, int channels)
      : _l(l),
        _frequency(frequency),
        _gate(gate),
        _gain(gain),
        _at(at),
        _channels(channels),
        _count(std::lround((gate + std::max(l.envelope.release, 0.001)) * kRate)),
        _unisonGain(1.0 / std::sqrt(static_cast<double>(l.unison))) {
    for (int k = 0; k < l.unison; ++k) {
      // Spread evenly over the detune, each with its own start phase, so unison does not phase.
      const double phase = l.unison > 1 ? std::fmod(0.618034 * k, 1.0) : 0.0;
      // Each voice gets its own seed; with a shared one, unison noise would be the same signal
      // several times over.
      _voices.emplace_back(l.wave, l.seed + static_cast<uint32_t>(k) * 7919u, phase);
      // Three voices with a detune of 12 sit at -6, 0 and 6 cents. A single voice is handled
      // apart, as k / (unison - 1) would divide by zero.
      const double cents = l.unison < 2 ? 0.0 : l.detuneCents * (static_cast<double>(k) / (l.unison - 1) - 0.5);
      _detune.push_back(l.unison < 2 ? 1.0 : std::pow(2.0, cents / 1200.0));
    }
    // Equal power, scaled so the middle is as loud in each channel as a mono sound.
    const double angle = (l.pan + 1) * std::numbers::pi / 4;
    // Pan 0 gives an angle of pi/4 and a factor of 1 on both sides; pan -1 gives about 1.41 left
    // and 0 right.
    _left = std::sqrt(2.0) * std::cos(angle);
    _right = std::sqrt(2.0) * std::sin(angle);
  }

  bool Done() const { return _i >= _count; }

  // Adds up to `samples` more into out; a loop wraps around.
  void Run(long samples, bool wrap, std::vector<float>& out) {
    const Layer& l = _l;
    const long size = static_cast<long>(out.size()) / _channels;
    const long end = std::min(_count, _i + samples);
    for (; _i < end; ++_i) {
      const long i = _i;
      const double t = static_cast<double>(i) / kRate;
      const double u = static_cast<double>(i) / static_cast<double>(_count);
      // i counts from the layer's own start, so the filter is set on the very first sample, before
      // Process is called.
      if (l.filter != FilterKind::None && i % kFilterUpdate == 0) {
        _filter.Set(l.filter, Slide(l.cutoff, l.cutoffTo, u, true), l.q);
      }
      double f = Slide(_frequency, l.frequencyTo, u, l.exponentialSlide);
      if (l.vibratoRate > 0)
        f *= std::pow(2.0, l.vibratoCents * std::sin(2 * std::numbers::pi * l.vibratoRate * t) / 1200.0);
      double sum = 0;
      for (size_t k = 0; k < _voices.size(); ++k) sum += _voices[k].Next(f * _detune[k]);
      // The envelope comes after the filter, so the filter's ringing is closed off with the sound.
      const double value = _filter.Process(static_cast<float>(sum * _unisonGain)) * l.envelope.At(t, _gate) * _gain;
      long index = _at + i;
      // A tail longer than the loop wraps around as often as it needs to.
      if (wrap) index %= size;
      // Start, count and length are each rounded to samples, so a part that passed the length
      // check can still reach past the buffer; those samples are dropped.
      if (index >= size) continue;
      if (_channels == 1) {
        out[static_cast<size_t>(index)] += static_cast<float>(value);
      } else {
        out[2 * static_cast<size_t>(index)] += static_cast<float>(value * _left);
        out[2 * static_cast<size_t>(index) + 1] += static_cast<float>(value * _right);
      }
    }
  }

 private:
  // Refers into RecipeRender::_voices, so that vector must not grow or shrink while a LayerRender
  // exists.
  const Layer& _l;
  double _frequency, _gate, _gain;
  long _at;
  int _channels;
  long _count;
  double _unisonGain;
  double _left = 1, _right = 1;
  std::vector<Oscillator> _voices;
  std::vector<double> _detune;
  Biquad _filter;
  long _i = 0;
};

namespace {

// Removes the offset below about 20 Hz. A loop runs twice round so it starts settled.
void BlockDc(std::vector<float>& samples, int channels, bool loop) {
  // About 0.99715: how much of the last output is kept, which sets the corner near 20 Hz.
  const double r = 1.0 - 2 * std::numbers::pi * 20.0 / kRate;
  const auto step = static_cast<size_t>(channels);
  for (size_t c = 0; c < step; ++c) {
    double x1 = 0, y1 = 0;
    // Pass 0 only brings x1 and y1 to their state at the loop's end and writes nothing, so pass 1
    // still reads the unfiltered samples.
    for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
      for (size_t i = c; i < samples.size(); i += step) {
        const double y = samples[i] - x1 + r * y1;
        // Must come before the write below, which replaces the input sample.
        x1 = samples[i];
        y1 = y;
        if (pass == 1) samples[i] = static_cast<float>(y);
      }
    }
  }
}

void Fade(std::vector<float>& samples, int channels) {
  const auto step = static_cast<size_t>(channels);
  const size_t frames = samples.size() / step;
  // 44 frames in and 132 out at 44100 Hz. The limit of a quarter keeps the two fades apart in a
  // very short sound.
  const size_t in = std::min<size_t>(frames / 4, kRate / 1000);
  const size_t out = std::min<size_t>(frames / 4, 3 * kRate / 1000);
  for (size_t c = 0; c < step; ++c) {
    for (size_t i = 0; i < in; ++i) samples[i * step + c] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
      samples[(frames - 1 - i) * step + c] *= static_cast<float>(i) / static_cast<float>(out);
  }
}

void Normalize(std::vector<float>& samples, double peakDb) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // Silence stays silence; going on would divide by zero.
  if (peak <= 0) return;
  // One gain for both channels keeps the panning as mixed. A peak of -3 dB is a factor of about
  // 0.708.
  const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
  for (float& s : samples) s *= gain;
}

}  // namespace

// Voices copy their layer, so the recipe is not needed once this returns. Frames are rounded
// before multiplying by the channels, so a stereo buffer holds whole pairs.
RecipeRender::RecipeRender(const Recipe& recipe)
    : _loop(recipe.loop),
      _channels(recipe.Channels()),
      _peakDb(recipe.peakDb),
      _out(static_cast<size_t>(std::lround(recipe.length * kRate) * recipe.Channels()), 0.0f) {
  auto check = [&](const std::string& what, double end) {
    if (!recipe.loop && end > recipe.length + 1e-9)
      throw RecipeError(fmt::format("{}: {} rings until {:.3f} s, past the sound's length of {:.3f} s", recipe.source,
                                    what, end, recipe.length));
  };
  for (size_t i = 0; i < recipe.layers.size(); ++i) {
    const Layer& l = recipe.layers[i];
    const double release = std::max(l.envelope.release, 0.001);
    // A layer's duration includes its release: 0.1 s with a release of 0.01 s leaves a gate of
    // 0.09 s.
    const double gate = std::max(0.0, l.duration - release);
    check(fmt::format("layers[{}]", i), l.start + gate + release);
    _voices.push_back({l, l.frequency, gate, l.gain, std::lround(l.start * kRate)});
  }
  const double beat = 60.0 / recipe.tempo;
  for (size_t i = 0; i < recipe.tracks.size(); ++i) {
    const Track& track = recipe.tracks[i];
    for (size_t k = 0; k < track.notes.size(); ++k) {
      const Note& n = track.notes[k];
      // A note's length is the gate alone and the release rings on after it: 2 beats at 120 a
      // minute hold for 1 s, then release.
      const double gate = n.beats * beat;
      check(fmt::format("tracks[{}].notes[{}]", i, k), n.beat * beat + gate + track.instrument.envelope.release);
      for (double f : n.frequencies) {
        _voices.push_back(
            {track.instrument, f, gate, track.instrument.gain * n.velocity, std::lround(n.beat * beat * kRate)});
      }
    }
  }
}

// Defined here because the unique_ptr needs the complete LayerRender, which the header only
// declares.
RecipeRender::~RecipeRender() = default;

// The call that ends the last voice still returns true; the next one levels the whole buffer in
// one go and returns false.
bool RecipeRender::Step() {
  if (_done) return false;
  if (_next < _voices.size()) {
    const Voice& v = _voices[_next];
    if (!_layer) _layer = std::make_unique<LayerRender>(v.layer, v.frequency, v.gate, v.gain, v.at, _channels);
    _layer->Run(kStepSamples, _loop, _out);
    if (_layer->Done()) {
      // Dropped before _next moves on, so the next call begins a fresh LayerRender for the next
      // voice.
      _layer.reset();
      ++_next;
    }
    return true;
  }
  BlockDc(_out, _channels, _loop);
  if (!_loop) Fade(_out, _channels);
  Normalize(_out, _peakDb);
  _done = true;
  return false;
}

std::vector<float> RecipeRender::Take() {
  while (Step()) {
  }
  return std::move(_out);
}

std::vector<float> Render(const Recipe& recipe) { return RecipeRender(recipe).Take(); }

}  // namespace rf::sound
