// The generated sounds as a phone's small speaker gives them back (little below 300 Hz):
// every effect keeps at least 60 % of its energy at or above 300 Hz and the music 50 %,
// both as the desktop build ships them (the WAV files) and as the browser makes them (the
// same recipes rendered on the device). The effects are within 6 dB of each other, the
// music sits under the quietest of them, and the loudest moment the game can make does
// not clip. Loudness is ClipFigures' gated RMS: what sounds, not the silence around it.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/mixer.h"
#include "audio/sound_clip.h"
#include "audio/synth/clip_figures.h"
#include "audio/synth/recipe.h"
#include "audio/synth/render.h"

namespace rf {
namespace {

namespace fs = std::filesystem;

constexpr double kEffectShare = 0.60;
constexpr double kMusicShare = 0.50;
constexpr double kEffectSpreadDb = 6;

struct Sound {
  std::shared_ptr<const SoundClip> shipped;  // the WAV file
  sound::ClipFigures figures;                // of the file
  bool music = false;
};

bool IsMusic(const std::string& name) { return name.starts_with("music"); }

// Every recipe's WAV file, measured once for the whole suite.
const std::map<std::string, Sound>& Sounds() {
  static const std::map<std::string, Sound> sounds = [] {
    std::map<std::string, Sound> out;
    for (const auto& entry : fs::directory_iterator(fs::path(ROPEFALL_SOURCE_DIR) / "assets/sound_recipes")) {
      const std::string name = entry.path().stem().string();
      std::string error;
      Sound s;
      s.shipped = SoundClip::LoadWav((fs::path(ROPEFALL_SOUND_ROOT) / "sounds" / (name + ".wav")).string(),
                                     Mixer::kRate, error);
      if (!s.shipped) {
        ADD_FAILURE() << name << ": " << error;
        continue;
      }
      s.figures = sound::ClipFigures::Measure(s.shipped->samples, s.shipped->channels, Mixer::kRate);
      s.music = IsMusic(name);
      out.emplace(name, std::move(s));
    }
    return out;
  }();
  return sounds;
}

TEST(SpeakerSoundsTest, TheMeasureFindsWhereTheEnergyIs) {
  // A known mix: equal amplitudes at 100 Hz and 1 kHz are half and half.
  std::vector<float> tones;
  for (int i = 0; i < Mixer::kRate; ++i) {
    const double t = static_cast<double>(i) / Mixer::kRate;
    tones.push_back(static_cast<float>(0.3 * std::sin(2 * M_PI * 100 * t) + 0.3 * std::sin(2 * M_PI * 1000 * t)));
  }
  EXPECT_NEAR(sound::ClipFigures::ShareAbove(tones, 1, Mixer::kRate, 300), 0.5, 0.01);
  // The same tones with a second of silence after them: the gate measures the sound only.
  std::vector<float> padded = tones;
  padded.resize(2 * tones.size(), 0.0f);
  EXPECT_NEAR(sound::ClipFigures::LoudnessDb(padded, 1, Mixer::kRate),
              sound::ClipFigures::LoudnessDb(tones, 1, Mixer::kRate), 0.1);
  EXPECT_NEAR(sound::ClipFigures::LoudnessDb(tones, 1, Mixer::kRate), 20 * std::log10(0.3), 0.1);
}

TEST(SpeakerSoundsTest, EverySoundCarriesOnASmallSpeakerAsShippedAndAsTheBrowserMakesIt) {
  ASSERT_FALSE(Sounds().empty());
  for (const auto& [name, s] : Sounds()) {
    SCOPED_TRACE(name);
    const double least = s.music ? kMusicShare : kEffectShare;
    EXPECT_GE(s.figures.shareAbove, least);
    // The browser renders the recipe itself: the same samples but for the file's rounding.
    const sound::Recipe recipe =
        sound::ReadRecipe((fs::path(ROPEFALL_SOURCE_DIR) / "assets/sound_recipes" / (name + ".json")).string());
    const std::vector<float> made = sound::Render(recipe);
    ASSERT_EQ(recipe.Channels(), s.shipped->channels);
    ASSERT_EQ(made.size(), s.shipped->samples.size());
    float apart = 0;
    for (size_t i = 0; i < made.size(); ++i) apart = std::max(apart, std::abs(made[i] - s.shipped->samples[i]));
    // So its share is the shipped one's, to far below a tenth of a percent.
    EXPECT_LT(apart, 2.0f / 32767) << "the browser's sound is not the shipped one";
  }
}

// In the mix a mono effect in the middle is 3 dB down in each channel; the music is a
// stereo clip on its bus's gain.
double InMixDb(const Sound& s) {
  return s.music ? s.figures.loudnessDb + 20 * std::log10(Mixer::kMusicGain)
                 : s.figures.loudnessDb - 10 * std::log10(2.0);
}

TEST(SpeakerSoundsTest, TheEffectsAreWithinSixDbAndTheMusicSitsUnderThem) {
  double loudest = -200, quietest = 0, loudestMusic = -200;
  std::string loud, quiet;
  for (const auto& [name, s] : Sounds()) {
    const double db = InMixDb(s);
    if (s.music) {
      loudestMusic = std::max(loudestMusic, db);
      continue;
    }
    if (db > loudest) loudest = db, loud = name;
    if (db < quietest) quietest = db, quiet = name;
  }
  EXPECT_LE(loudest - quietest, kEffectSpreadDb)
      << loud << " " << loudest << " dB, " << quiet << " " << quietest << " dB";
  EXPECT_LT(loudestMusic, quietest) << "the music is over " << quiet;
}

// The loudest moment: the eight effects of highest peak at once, at both edges, over the
// loudest music. The limiter turns the sum down without a sample at full scale, and a lone
// effect at its edge passes it untouched.
TEST(SpeakerSoundsTest, TheLoudestMomentDoesNotClipAndALoneEffectIsNotTurnedDown) {
  std::vector<std::pair<double, std::string>> peaks;
  std::string music;
  double musicDb = -200;
  for (const auto& [name, s] : Sounds()) {
    if (!s.music) peaks.emplace_back(s.figures.peakDb, name);
    if (s.music && InMixDb(s) > musicDb) musicDb = InMixDb(s), music = name;
  }
  std::sort(peaks.rbegin(), peaks.rend());
  ASSERT_GE(peaks.size(), static_cast<size_t>(Mixer::kMaxVoices));

  Mixer all;
  Mixer::Request track;
  track.clip = Sounds().at(music).shipped;
  track.loop = true;
  track.bus = Mixer::Bus::Music;
  all.Play(track);
  for (int i = 0; i < Mixer::kMaxVoices; ++i) {
    Mixer::Request effect;
    effect.clip = Sounds().at(peaks[static_cast<size_t>(i)].second).shipped;
    effect.pan = i % 2 ? 1.0f : -1.0f;
    all.Play(effect);
  }
  std::vector<int16_t> out(2 * Mixer::kRate);
  all.Mix(out.data(), Mixer::kRate);
  int top = 0;
  for (int16_t v : out) top = std::max(top, std::abs(static_cast<int>(v)));
  EXPECT_LT(top, 32767 * 0.98) << "clipped";
  EXPECT_GT(top, 32767 * 0.5) << "turned down too far";

  for (float side : {-1.0f, 1.0f}) {
    const Sound& loudest = Sounds().at(peaks.front().second);
    SCOPED_TRACE(peaks.front().second);
    Mixer alone;
    Mixer::Request effect;
    effect.clip = loudest.shipped;
    effect.pan = side;
    alone.Play(effect);
    std::vector<int16_t> lone(2 * loudest.shipped->Frames());
    alone.Mix(lone.data(), static_cast<int>(loudest.shipped->Frames()));
    int peak = 0;
    for (int16_t v : lone) peak = std::max(peak, std::abs(static_cast<int>(v)));
    const double nearGain = std::sin((1 + Mixer::kMaxPan) * M_PI / 4);
    EXPECT_NEAR(peak, std::pow(10.0, loudest.figures.peakDb / 20) * nearGain * 32767, 0.01 * 32767);
  }
}

}  // namespace
}  // namespace rf
