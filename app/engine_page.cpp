/*
 * Answers the page's calls from the engine and, when its options name sound recipes, from a
 * SoundMaker that works in slices of time.
 */
#include "app/engine_page.h"

#include "kernel/access_settings.h"
#include "kernel/audio/audio.h"
#include "kernel/audio/sound_maker.h"
#include "kernel/engine.h"

namespace rf {

EnginePage::EnginePage(Engine& engine) : _engine(engine) {
  if (!_engine.Options().soundRecipes.empty())
    _sounds = std::make_unique<SoundMaker>(_engine.GetAudio(), _engine.Options().soundRecipes);
}

EnginePage::~EnginePage() = default;

void EnginePage::OnSceneLoaded(std::function<void(int, const std::string&)> callback) {
  _engine.OnSceneLoaded(std::move(callback));
}

void EnginePage::SetDeviceReducedMotion(bool reduced) { _engine.Access().SetDeviceReducedMotion(reduced); }

// Without recipes there is no maker, so nothing is left to make from the start.
bool EnginePage::SoundsLeft() const { return _sounds && !_sounds->Done(); }

// The budget goes to the maker; without one this returns false at once.
bool EnginePage::MakeSounds(std::chrono::steady_clock::duration budget) { return _sounds && _sounds->Work(budget); }

size_t EnginePage::SoundsMade() const { return _sounds ? _sounds->Made() : 0; }

}  // namespace rf
