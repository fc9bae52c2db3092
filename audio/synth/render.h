#pragma once
// Turns a recipe into samples at kRate, peaking at the recipe's level: mono, or stereo
// interleaved (left, right) when the recipe pans a part (Recipe::Channels).
#include <cstddef>
#include <memory>
#include <vector>

#include "audio/synth/recipe.h"

namespace rf::sound {

class LayerRender;

// The same work a few thousand samples at a time, so a caller with a frame to keep (a browser
// page) can spread a long sound over many frames.
//
//   RecipeRender render(recipe);       // throws RecipeError as Render does
//   while (render.Step() && time_left()) {}
//   ... later: samples = render.Take();  // finishes what is left
class RecipeRender {
 public:
  // Samples of one voice per step: well under a millisecond of work.
  static constexpr long kStepSamples = 2048;

  explicit RecipeRender(const Recipe& recipe);
  ~RecipeRender();
  RecipeRender(const RecipeRender&) = delete;
  RecipeRender& operator=(const RecipeRender&) = delete;
  // Adds a run of one voice, or at the end levels the whole; false once nothing is left to do.
  bool Step();
  bool Done() const { return _done; }
  // The finished samples (doing what is left first); once.
  std::vector<float> Take();

 private:
  struct Voice {
    Layer layer;
    double frequency, gate, gain;
    long at;
  };
  bool _loop;
  int _channels;
  double _peakDb;
  std::vector<float> _out;
  std::vector<Voice> _voices;
  size_t _next = 0;
  std::unique_ptr<LayerRender> _layer;  // of _voices[_next], once begun
  bool _done = false;
};

// Throws RecipeError when a layer or note rings past the end of a sound that is no loop.
std::vector<float> Render(const Recipe& recipe);

}  // namespace rf::sound
