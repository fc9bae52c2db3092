// The mixer's work for one frame's worth of sound (1/60 s) with eight voices playing,
// against one headless frame of level_05 in play: the share of a frame the sound costs.
// Goal: at most 0.10, so the sound never takes more than a tenth of the game's frame.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "audio/mixer.h"
#include "audio/sound_clip.h"
#include "bench/ratio_reporter.h"
#include "kernel/engine.h"

namespace {

constexpr int kFrameSamples = rf::Mixer::kRate / 60;

std::shared_ptr<const rf::SoundClip> Load(const std::string& name) {
  std::string error;
  auto clip =
      rf::SoundClip::LoadWav(std::string(ROPEFALL_SOUND_ROOT) + "/sounds/" + name + ".wav", rf::Mixer::kRate, error);
  if (!clip) throw std::runtime_error(name + ": " + error);
  return clip;
}

// Seven effects, each looping so none ends during the run, at pitches off 1, and the
// music. The game pitches every effect in the mixer as it plays (`interpolated`), so no
// start resamples anything in a frame; `resampled` plays copies made at their pitch
// beforehand sample for sample, the floor of what mixing can cost.
void MixEightVoices(benchmark::State& state, bool resampled) {
  rf::Mixer mixer;
  const char* effects[] = {"fan", "cut", "bounce", "loss", "cup_win", "jingle", "rope_fall"};
  float pitch = 0.93f;
  for (const char* name : effects) {
    rf::Mixer::Request request;
    request.clip = Load(name);
    request.loop = true;
    pitch += 0.02f;
    if (resampled) {
      request.clip = request.clip->Pitched(pitch);
    } else {
      request.pitch = pitch;
    }
    mixer.Play(request);
  }
  rf::Mixer::Request music;
  music.clip = Load("music");
  music.loop = true;
  music.bus = rf::Mixer::Bus::Music;
  mixer.Play(music);
  if (mixer.Voices(rf::Mixer::Bus::Effects) + mixer.Voices(rf::Mixer::Bus::Music) != 8) {
    state.SkipWithError("not eight voices");
    return;
  }
  std::vector<int16_t> out(2 * kFrameSamples);
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrameSamples);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK_CAPTURE(MixEightVoices, resampled, true);
BENCHMARK_CAPTURE(MixEightVoices, interpolated, false);

// Found in the build list by name, since the levels' order changes.
constexpr const char* kLevel = "level_05";

void LevelFiveFrame(benchmark::State& state) {
  rf::EngineOptions options;
  options.dataDir = "/tmp/ropefall-bench-audio";
  auto engine = rf::CreateGameEngine(options);
  const auto& list = engine->BuildList();
  const auto found = std::find_if(list.begin(), list.end(),
                                  [](const std::string& path) { return std::filesystem::path(path).stem() == kLevel; });
  if (found == list.end()) {
    state.SkipWithError("level_05 is not in the build list");
    return;
  }
  engine->LoadSceneNow(static_cast<int>(found - list.begin()));
  // The start tap, then the menu's squash: from there on the level plays, its ropes swinging.
  engine->Frame(1.0f / 60);
  engine->GetInput().Press({270, 480});
  engine->Frame(1.0f / 60);
  engine->GetInput().Release({270, 480});
  for (int i = 0; i < 90; ++i) engine->Frame(1.0f / 60);
  for (auto _ : state) engine->Frame(1.0f / 60);
}
BENCHMARK(LevelFiveFrame);

}  // namespace

int main(int argc, char** argv) {
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& r) {
    r.PrintRatio("audio_mix_vs_frame", "MixEightVoices/resampled", "LevelFiveFrame");
    r.PrintRatio("audio_mix_interpolated_vs_frame", "MixEightVoices/interpolated", "LevelFiveFrame");
  });
}
