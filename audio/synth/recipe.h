#pragma once
// A sound recipe, read from a JSON file of assets/sound_recipes/:
//
//   {"length": 0.3, "peak": -3,                       seconds; peak level in dBFS
//    "layers": [{"wave": "noise", "start": 0, "duration": 0.1, "gain": 1,
//                "frequency": 800, "to": 200, "slide": "exp",
//                "envelope": {"attack": 0.001, "hold": 0, "decay": 0.05, "sustain": 0, "release": 0.01},
//                "filter": {"type": "lowpass", "cutoff": 4000, "to": 800, "q": 0.7},
//                "unison": 3, "detune": 12, "vibrato": {"rate": 5, "depth": 10},
//                "pan": -0.3}],                      -1 left to 1 right; any pan makes the sound stereo
//    "tempo": 120,                                    beats per minute, for tracks
//    "tracks": [{"instrument": {...a layer without start, duration or frequency...},
//                "notes": [["C4 E4 G4", 0, 2, 0.8], ...]}]}   pitches, beat, beats, velocity
//
// A music loop says "loop": true and "beats" instead of "length"; what rings past its
// end is folded onto its start, so the loop joins itself without a seam.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/synth/synth.h"

namespace rf::sound {

class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Layer {
  Wave wave = Wave::Sine;
  double start = 0;
  double duration = 0;  // the envelope's gate plus its release
  double frequency = 440;
  double frequencyTo = 0;  // 0: no slide
  bool exponentialSlide = true;
  double gain = 1;
  Envelope envelope;
  FilterKind filter = FilterKind::None;
  double cutoff = 1000;
  double cutoffTo = 0;  // 0: a fixed cutoff
  double q = 0.707;
  int unison = 1;
  double detuneCents = 0;
  double vibratoRate = 0;
  double vibratoCents = 0;
  double pan = 0;  // equal power, -1 left to 1 right
  uint32_t seed = 1;
};

struct Note {
  std::vector<double> frequencies;
  double beat = 0;
  double beats = 1;
  double velocity = 1;
};

struct Track {
  Layer instrument;
  std::vector<Note> notes;
};

struct Recipe {
  std::string name;
  std::string source;  // the file, for messages
  double length = 0;   // seconds
  double peakDb = -3;
  bool loop = false;
  double tempo = 120;
  bool stereo = false;  // some layer or track is panned
  std::vector<Layer> layers;
  std::vector<Track> tracks;

  int Channels() const { return stereo ? 2 : 1; }
};

// Throws RecipeError naming the file and the place of the first problem.
Recipe ReadRecipe(const std::string& path);
Recipe ParseRecipe(const std::string& text, const std::string& name, const std::string& where);

}  // namespace rf::sound
