/*
 * Starts sounds in the mixer and keeps a history of the starts. One-shots, loops and music get
 * their samples through Clip, which caches what it reads or makes, failures included. Loops and
 * music are kept as wishes: Update compares them each frame with the gates, the scene and the
 * clips that have arrived, then starts or stops their voices. With a device open the mixer is
 * driven by it, otherwise by the frame time given to Update.
 */
#include "kernel/audio/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

#include "audio/synth/recipe.h"
#include "audio/synth/render.h"
#include "base/log.h"
#include "kernel/camera.h"
#include "kernel/component.h"
#include "kernel/engine.h"
#include "kernel/transform.h"

namespace rf {

Audio::Audio(Engine& engine)
    // Its own stream from the run's seed: sounds (and the player's sound setting) never
    // shift the random numbers that the game draws.
    : _engine(engine), _random(engine.Options().seed * 2654435761u + 0x5bd1e995u) {
  // Xorshift never leaves zero, so a zero state would give the same pitch at every draw.
  if (_random == 0) _random = 1;
}

// The device was opened on _mixer, so it is closed while the mixer still exists.
Audio::~Audio() { _output.reset(); }

int Audio::Scene() const { return _engine.ScenesLoaded(); }

std::shared_ptr<const SoundClip> Audio::Clip(const std::string& asset) {
  auto found = _clips.find(asset);
  // A stored null is returned too, so a sound that failed is neither tried nor logged again.
  if (found != _clips.end()) return found->second;
  // Nothing is cached here, so the clip is picked up once Provide has stored it.
  if (_expected.count(asset)) return nullptr;
  std::filesystem::path path(asset);
  if (!path.is_absolute()) path = std::filesystem::path(_engine.Options().soundRoot) / path;
  std::string error;
  std::shared_ptr<const SoundClip> clip;
  // A file wins over a recipe. With no recipe folder even a missing file goes to LoadWav, whose
  // error then ends up in the log line.
  if (std::error_code ignored; std::filesystem::exists(path, ignored) || _engine.Options().soundRecipes.empty()) {
    clip = SoundClip::LoadWav(path.string(), Mixer::kRate, error);
  } else {
    clip = FromRecipe(asset, error);
  }
  if (!clip) Log::Error(fmt::format("The sound \"{}\" cannot be read ({}); it stays silent.", asset, error));
  _clips.emplace(asset, clip);
  return clip;
}

std::shared_ptr<const SoundClip> Audio::FromRecipe(const std::string& asset, std::string& error) const {
  // Only the bare name counts: "sounds/cut.wav" becomes "cut", looked up as "cut.json" in the
  // recipe folder.
  const std::string name = std::filesystem::path(asset).stem().string();
  const auto recipe = std::filesystem::path(_engine.Options().soundRecipes) / (name + ".json");
  try {
    const sound::Recipe read = sound::ReadRecipe(recipe.string());
    return SoundClip::FromSamples(name, sound::Render(read), read.Channels(), sound::kRate, Mixer::kRate);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

void Audio::PrepareEffects(const std::string& recipeFolder) {
  std::error_code error;
  // The error code overloads end the walk quietly when the folder is missing or cannot be read on.
  for (std::filesystem::directory_iterator it(recipeFolder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& recipe = it->path();
    if (recipe.extension() != ".json") continue;
    const std::string asset = "sounds/" + recipe.stem().string() + ".wav";
    // Clip would log and cache a failure for a sound that cannot be had, so such a sound is passed
    // over here.
    if (_clips.count(asset) || _expected.count(asset) || !CanHave(asset)) continue;
    try {
      if (sound::ReadRecipe(recipe.string()).loop) continue;
    } catch (const sound::RecipeError&) {
      continue;
    }
    Clip(asset);
  }
}

bool Audio::CanHave(const std::string& asset) const {
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::path(_engine.Options().soundRoot) / asset, ignored)) return true;
  const std::string& recipes = _engine.Options().soundRecipes;
  return !recipes.empty() &&
         std::filesystem::exists(
             std::filesystem::path(recipes) / (std::filesystem::path(asset).stem().string() + ".json"), ignored);
}

bool Audio::IsReady(const std::string& asset) const {
  auto found = _clips.find(asset);
  // An entry can be null after a failure, so finding the key is not enough.
  return found != _clips.end() && found->second != nullptr;
}

void Audio::Expect(const std::string& asset) {
  // A sound already cached, even as a failure, is not marked, because Clip would return the cached
  // entry anyway.
  if (!_clips.count(asset)) _expected.insert(asset);
}

void Audio::Provide(const std::string& asset, std::shared_ptr<const SoundClip> clip) {
  _expected.erase(asset);
  // A null clip is stored as well: it ends the waiting and leaves the sound silent without a log
  // line from Clip.
  _clips[asset] = std::move(clip);
}

float Audio::Spread(float spread) {
  // xorshift: the same numbers on every platform for the same seed.
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  // Scales the 32-bit state to the range -1 to 1. A state of 3221225472 gives 0.75, so u is 0.5,
  // and a spread of 0.04 makes the factor 1.02.
  const float u = static_cast<float>(static_cast<double>(_random) / 4294967296.0) * 2.0f - 1.0f;
  return 1.0f + spread * u;
}

void Audio::Record(const SoundClip& clip, float pitch) {
  _history.push_back({clip.name, _engine.GetTime().FrameCount(), pitch});
}

bool Audio::Play(const std::string& asset, float volume, float pitch, float spread) {
  return Start(asset, volume, pitch, spread, 0);
}

bool Audio::PlayAt(const std::string& asset, const Vector3& where, float volume, float pitch, float spread) {
  return Start(asset, volume, pitch, spread, Pan(where));
}

float Audio::Pan(const Vector3& where) const {
  const Camera* camera = _engine.MainCamera();
  if (!camera) return 0;
  const float half = camera->ViewSize().x / 2;
  if (half <= 0) return 0;
  // The offset from the camera in half view widths. With a view 16 wide and the camera at x 10, a
  // sound at x 14 gives 4 / 8 = 0.5; beyond the screen's edge it stays at -1 or 1.
  return std::clamp((where.x - camera->GetTransform().Position().x) / half, -1.0f, 1.0f);
}

bool Audio::Start(const std::string& asset, float volume, float pitch, float spread, float pan) {
  if (asset.empty() || !EffectsOpen()) return false;
  // Drawn before the clip is looked at, so a missing file does not shift later draws.
  const float played = pitch * Spread(spread);
  auto clip = Clip(asset);
  if (!clip) return false;
  Mixer::Request request;
  request.clip = clip;
  request.volume = volume;
  request.pitch = played;
  request.pan = pan;
  // The tag by which Update stops this effect once another scene is loaded.
  request.scene = Scene();
  auto result = _mixer.Play(request);
  // A start that was merged or dropped leaves no history entry and no voice to retag.
  if (result.outcome != Mixer::Outcome::Started) return false;
  _startedThisFrame.push_back(result.voice);
  Record(*clip, played);
  return true;
}

uint32_t Audio::PlayLoop(const std::string& asset, const Component& owner, float volume) {
  if (asset.empty()) return 0;
  auto clip = Clip(asset);
  // A sound still being made gets its loop now, without a clip; UpdateLoops asks for the clip
  // again each frame.
  if (!clip && !IsExpected(asset)) return 0;
  Loop loop{_nextLoop++, Ref<Component>(const_cast<Component*>(&owner)), asset, clip, volume};
  _loops.push_back(loop);
  // Starts the voice at once instead of at the next frame. If the owner is not active and enabled,
  // this call already removes the loop, and the returned id names nothing.
  UpdateLoops(EffectsOpen());
  return loop.id;
}

void Audio::Stop(uint32_t loop) {
  auto found = std::find_if(_loops.begin(), _loops.end(), [loop](const Loop& l) { return l.id == loop; });
  if (found == _loops.end()) return;
  _mixer.Stop(found->voice);
  _loops.erase(found);
}

bool Audio::IsLooping(uint32_t loop) const {
  auto found = std::find_if(_loops.begin(), _loops.end(), [loop](const Loop& l) { return l.id == loop; });
  // False also for a loop that waits for its clip or for the gate to open.
  return found != _loops.end() && found->voice != 0;
}

void Audio::UpdateLoops(bool open) {
  // Runs before the loop below, which follows the owner's pointer without a check and relies on
  // the dead ones being gone.
  std::erase_if(_loops, [this](const Loop& l) {
    const Component* owner = l.owner.Get();
    if (owner && owner->IsActiveAndEnabled()) return false;
    _mixer.Stop(l.voice);
    return true;
  });
  for (Loop& l : _loops) {
    // Clearing the voice lets the same pass start the loop again, tagged with the current scene.
    if (l.voice && !_mixer.IsPlaying(l.voice)) l.voice = 0;  // its scene's effects were stopped
    if (!l.clip && !(l.clip = Clip(l.asset))) continue;
    if (open && !l.voice) {
      Mixer::Request request;
      request.clip = l.clip;
      request.volume = l.volume;
      request.loop = true;
      // Taken once at the start; the sound does not follow an owner that moves later.
      request.pan = Pan(l.owner.Get()->GetTransform().Position());
      request.scene = Scene();
      request.fadeIn = 0.08;
      auto result = _mixer.Play(request);
      if (result.outcome == Mixer::Outcome::Started) {
        l.voice = result.voice;
        Record(*l.clip);
      }
    } else if (!open && l.voice) {
      _mixer.Stop(l.voice);
      // The entry stays, so the loop starts again when the gate opens.
      l.voice = 0;
    }
  }
}

void Audio::PlayMusic(const std::string& asset) {
  // The name is kept even if the track could not be read, so asking again changes nothing.
  if (asset == _musicAsset) return;
  StopMusic();
  _musicAsset = asset;
  UpdateMusic();
}

void Audio::StopMusic() {
  // The old voice fades out on its own while the next track can already fade in.
  _mixer.Stop(_musicVoice, kMusicFadeOut);
  _musicVoice = 0;
  _musicAsset.clear();
  _musicClip.reset();
}

bool Audio::MusicPlaying() const { return _musicVoice != 0 && MusicOpen() && _focused; }

void Audio::UpdateMusic() {
  const bool open = MusicOpen();
  if (open && !_musicClip && !_musicAsset.empty() && !IsExpected(_musicAsset)) _musicClip = Clip(_musicAsset);
  if (open && _musicClip && !_musicVoice) {
    Mixer::Request request;
    request.clip = _musicClip;
    request.loop = true;
    request.bus = Mixer::Bus::Music;
    request.fadeIn = kMusicFadeIn;
    // If no voice comes back, the next update tries again.
    _musicVoice = _mixer.Play(request).voice;
    if (_musicVoice) Record(*_musicClip);
  }
  // Pauses rather than stops, so the voice is kept and the track goes on when the gate opens or
  // the focus returns.
  _mixer.SetPaused(Mixer::Bus::Music, !open || !_focused);
}

void Audio::SetGates(std::function<bool()> effects, std::function<bool()> music) {
  _effectsGate = std::move(effects);
  _musicGate = std::move(music);
}

void Audio::SetFocused(bool focused) {
  _focused = focused;
  UpdateMusic();
}

bool Audio::OpenOutput(AudioOutputFactory factory) {
  _factory = std::move(factory);
  // The old device is closed before the factory opens another.
  _output.reset();
  std::string error;
  if (_factory) _output = _factory(_mixer, error);
  if (!_output) Log::Warning(fmt::format("No sound device ({}); the game plays on silent.", error));
  return _output != nullptr;
}

void Audio::ReopenOutput() {
  // A failed reopening leaves no output, so further calls end here and the warning is not
  // repeated.
  if (!_output || !_factory) return;
  _output.reset();
  std::string error;
  _output = _factory(_mixer, error);
  if (!_output) Log::Warning(fmt::format("The sound device went away ({}); the game plays on silent.", error));
}

void Audio::CloseOutput() {
  if (!_output) return;
  constexpr double kFade = 0.03;
  _mixer.StopAll(kFade);
  // Long enough for the device to play the fade out, so quitting does not click.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  _output.reset();
}

void Audio::Update(float unscaledDelta) {
  const int scene = Scene();
  if (scene != _lastScene) {
    _lastScene = scene;
    // What the frame that left the old scene started plays out: the tap of a button
    // that loads the next level is part of leaving it.
    for (uint32_t voice : _startedThisFrame) _mixer.Retag(voice, scene);
    // Goes by the scene tag, so the retagging has to come first.
    _mixer.StopEffects(scene);
  }
  _startedThisFrame.clear();
  const bool open = EffectsOpen();
  // Only on the change from open to closed; the loops' voices are then sorted out by UpdateLoops.
  if (!open && _effectsWereOpen) _mixer.StopEffects();
  _effectsWereOpen = open;
  UpdateLoops(open);
  UpdateMusic();
  if (!_output) {
    // No device pulls the mixer along: the frame's time does, so voices end as they would.
    _pendingFrames += static_cast<double>(unscaledDelta) * Mixer::kRate;
    const int frames = static_cast<int>(_pendingFrames);
    // Carries the fraction over so that no time is lost: of 735.6 frames due, 735 are advanced and
    // 0.6 waits for the next update.
    _pendingFrames -= frames;
    _mixer.Advance(frames);
  }
}

std::vector<std::pair<std::string, int>> Audio::Counts() const {
  std::vector<std::pair<std::string, int>> counts;
  for (const Played& p : _history) {
    // A linear search keeps the order of first starts: a, b, a gives a 2, b 1.
    auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == p.name; });
    if (found == counts.end()) {
      counts.emplace_back(p.name, 1);
    } else {
      ++found->second;
    }
  }
  return counts;
}

}  // namespace rf
