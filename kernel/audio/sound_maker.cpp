/*
 * Renders recipes into clips in small steps. The constructor reads and orders them and marks their
 * sounds as expected; Work then renders the recipe at _next, keeps a half-done render between
 * calls, and hands each result to Audio::Provide.
 */
#include "kernel/audio/sound_maker.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "audio/mixer.h"
#include "audio/sound_clip.h"
#include "audio/synth/render.h"
#include "base/log.h"
#include "kernel/audio/audio.h"

namespace rf {

SoundMaker::SoundMaker(Audio& audio, const std::string& recipeFolder) : _audio(audio) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(recipeFolder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error)
    Log::Error(fmt::format("The sound recipes in {} cannot be listed ({}); the game plays silent.", recipeFolder,
                           error.message()));
  // Directory order is unspecified; sorting by path makes the order among equal lengths
  // repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    try {
      _recipes.push_back(sound::ReadRecipe(file.string()));
    } catch (const sound::RecipeError& e) {
      Log::Error(fmt::format("{}; that sound stays silent.", e.what()));
    }
  }
  // Shortest first: the short effects are the ones heard at once; the music may wait.
  auto seconds = [](const sound::Recipe& r) { return r.loop ? r.length + 1e6 : r.length; };
  // A loop counts a million seconds extra, so a 5 second loop still comes after a 30 second
  // effect.
  std::stable_sort(_recipes.begin(), _recipes.end(),
                   [&](const sound::Recipe& a, const sound::Recipe& b) { return seconds(a) < seconds(b); });
  for (const sound::Recipe& recipe : _recipes) _audio.Expect(Asset(recipe));
}

SoundMaker::~SoundMaker() = default;

void SoundMaker::Fail(const std::string& asset, const std::string& why) {
  Log::Error(fmt::format("{}; that sound stays silent.", why));
  // Providing null ends the expectation; otherwise loops and music would go on waiting for this
  // sound.
  _audio.Provide(asset, nullptr);
}

bool SoundMaker::Work(std::chrono::steady_clock::duration budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  while (!Done()) {
    const sound::Recipe& recipe = _recipes[_next];
    try {
      if (!_render) _render = std::make_unique<sound::RecipeRender>(recipe);
      while (_render->Step()) {
        // The clock is read after each step, so a call does at least one step and may overrun the
        // budget by the last one. The render stays for the next call.
        if (std::chrono::steady_clock::now() >= end) return true;
      }
      _audio.Provide(Asset(recipe), SoundClip::FromSamples(recipe.name, _render->Take(), recipe.Channels(),
                                                           sound::kRate, Mixer::kRate));
    } catch (const sound::RecipeError& e) {
      Fail(Asset(recipe), e.what());
    }
    // Also reached after a failure, so a bad recipe is passed over and the next one starts with a
    // fresh render.
    _render.reset();
    ++_next;
    if (std::chrono::steady_clock::now() >= end) break;
  }
  return !Done();
}

}  // namespace rf
