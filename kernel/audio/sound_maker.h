#pragma once
// Makes the game's sounds from their recipes while the game runs, a little each frame, so
// a browser page shows its first frame before any sound exists and none stalls a frame.
//
//   SoundMaker maker(audio, "/game/assets/sound_recipes");  // every sound now expected
//   ... each frame: maker.Work(std::chrono::milliseconds(3));
//
// The short sounds come first (a tap, a cut), the long music last. A recipe that cannot
// be read or made is logged and its sound stays silent; the others are made all the same.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "audio/synth/recipe.h"

namespace rf {

class Audio;

namespace sound {
class RecipeRender;
}

class SoundMaker {
 public:
  SoundMaker(Audio& audio, const std::string& recipeFolder);
  ~SoundMaker();
  SoundMaker(const SoundMaker&) = delete;
  SoundMaker& operator=(const SoundMaker&) = delete;

  // Works for about `budget`; false once every sound is made.
  bool Work(std::chrono::steady_clock::duration budget);
  bool Done() const { return _next >= _recipes.size(); }
  size_t Made() const { return _next; }
  size_t Count() const { return _recipes.size(); }

 private:
  static std::string Asset(const sound::Recipe& recipe) { return "sounds/" + recipe.name + ".wav"; }
  void Fail(const std::string& asset, const std::string& why);

  Audio& _audio;
  std::vector<sound::Recipe> _recipes;
  size_t _next = 0;
  std::unique_ptr<sound::RecipeRender> _render;  // of _recipes[_next], once begun
};

}  // namespace rf
