/*
 * Drives the Mixer without a sound device and judges it by the samples it writes and the voices it
 * still holds. Each test builds sine clips, wraps them in requests, plays them, then moves time
 * on. Mix and Advance both do that: Mix also hands back samples to measure, while Advance serves
 * where only the voice count matters. Since starts close together merge and stops and pauses fade,
 * the tests must let the right number of frames pass before they look.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <gtest/gtest.h>

#include "audio/mixer.h"

namespace rf {
namespace {

// A mono sine from phase 0. Its length in samples is rounded down, and the name matters because
// the voice cap counts sounds, not requests.
std::shared_ptr<const SoundClip> Tone(const std::string& name, double seconds, float level = 0.5f, double hz = 441) {
  auto clip = std::make_shared<SoundClip>();
  clip->name = name;
  const auto n = static_cast<size_t>(seconds * Mixer::kRate);
  for (size_t i = 0; i < n; ++i)
    clip->samples.push_back(
        level * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / Mixer::kRate)));
  return clip;
}

// Fills in only the clip and the loop flag. The tests set bus, pan, pitch, volume or scene
// afterwards where they need other than the default.
Mixer::Request Effect(std::shared_ptr<const SoundClip> clip, bool loop = false) {
  Mixer::Request r;
  r.clip = std::move(clip);
  r.loop = loop;
  return r;
}

// A frame is a left and a right sample, so the buffer holds twice as many values as frames. The
// voices move on by `frames`, so a second call continues where the first ended.
std::vector<int16_t> MixFrames(Mixer& mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(2 * frames));
  mixer.Mix(out.data(), frames);
  return out;
}

// Widened to int first, because the negation of -32768 does not fit in 16 bits.
int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// One frame past the merge window, so a second start of the same clip counts as a start of its
// own.
constexpr int kAfterMerge = static_cast<int>(Mixer::kMergeSeconds * Mixer::kRate) + 1;

TEST(MixerTest, TheVoiceCapMergesDropsAndMakesRoom) {
  struct Case {
    const char* what;
    int starts;      // of one clip, kAfterMerge frames apart unless together
    bool together;   // all in the same instant
    int otherClips;  // further clips started first, one voice each
    int startedExpected;
    int voicesExpected;
    bool pitched = false;  // each start a copy of the clip at its own pitch
  };
  // Starts in the same instant merge: the first reports Started, the other two join its voice.
  // Spaced starts get voices of their own up to kMaxSameSound, and the rest of the five are not
  // started. With kMaxVoices other clips sounding, one more start leaves the count unchanged, as
  // it replaces a voice.
  const std::vector<Case> cases = {
      {"three at once are one louder voice", 3, true, 0, 1, 1},
      {"one clip is heard at most three times", 5, false, 0, Mixer::kMaxSameSound, Mixer::kMaxSameSound},
      {"a full mixer takes the oldest one-shot's place", 1, false, Mixer::kMaxVoices, 1, Mixer::kMaxVoices},
      {"every pitch of a sound is that sound", 3, true, 0, 1, 1, true},
      {"and counts to its cap", 5, false, 0, Mixer::kMaxSameSound, Mixer::kMaxSameSound, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer mixer;
    for (int i = 0; i < c.otherClips; ++i) {
      // Each has a name of its own and lasts two seconds, so that they fill the mixer without
      // merging or meeting the cap for one sound.
      ASSERT_EQ(mixer.Play(Effect(Tone("other" + std::to_string(i), 2))).outcome, Mixer::Outcome::Started);
      mixer.Advance(kAfterMerge);
    }
    auto clip = Tone("cut", 2);
    int started = 0;
    for (int i = 0; i < c.starts; ++i) {
      // Copies at pitch 1.00, 1.01, 1.02 and so on are separate clips, yet must merge and count as
      // the one sound they came from.
      auto played = c.pitched ? clip->Pitched(1.0 + 0.01 * i) : clip;
      if (mixer.Play(Effect(played)).outcome == Mixer::Outcome::Started) ++started;
      if (!c.together) mixer.Advance(kAfterMerge);
    }
    EXPECT_EQ(started, c.startedExpected);
    EXPECT_EQ(mixer.Voices(Mixer::Bus::Effects), c.voicesExpected);
  }
}

TEST(MixerTest, AMergedStartIsLouderButNeverClips) {
  auto quiet = Effect(Tone("hit", 1, 0.5f));
  quiet.volume = 0.5f;
  Mixer single, merged;
  single.Play(quiet);
  for (int i = 0; i < 3; ++i) merged.Play(quiet);
  const int one = Peak(MixFrames(single, 2000));
  const int three = Peak(MixFrames(merged, 2000));
  EXPECT_GT(three, one);
  EXPECT_LT(three, 32767);
}

TEST(MixerTest, EightLoudVoicesAreTurnedDownNotClipped) {
  Mixer mixer;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) mixer.Play(Effect(Tone("loud" + std::to_string(i), 1, 0.9f)));
  auto out = MixFrames(mixer, Mixer::kRate / 2);
  EXPECT_LT(Peak(out), 32767 * 0.98);
  // The lower bound keeps the limiter from passing by simply making everything quiet.
  EXPECT_GT(Peak(out), 32767 * 0.8);
  // Once the limiter has caught the sum, the sine is a sine again, not a square.
  std::vector<int16_t> tail(out.end() - 2 * 100, out.end());
  int atPeak = 0;
  // A sine is above 0.97 of its peak, either way, for about 16% of the time: some 31 of these 200
  // samples. A clipped wave stays there far longer and goes over 40.
  for (int16_t s : tail) atPeak += std::abs(s) > 0.97 * Peak(tail);
  EXPECT_LT(atPeak, 40) << "flattened tops";
}

// A 0.1 s clip lasts 0.2 s at pitch 0.5 and 0.05 s at pitch 2, whether the mixer changes the pitch
// or the clip was resampled before. The voice must be there 64 frames before that end and gone 64
// frames after it.
TEST(MixerTest, PitchSetsHowLongAOneShotLasts) {
  for (float pitch : {0.5f, 1.0f, 2.0f}) {
    for (bool resampled : {false, true}) {
      SCOPED_TRACE(testing::Message() << pitch << (resampled ? " resampled" : " in the mixer"));
      Mixer mixer;
      auto tone = Tone("blip", 0.1);
      auto request = Effect(resampled ? tone->Pitched(pitch) : tone);
      // The resampled clip has its pitch in its samples already. Set here as well, it would count
      // twice.
      if (!resampled) request.pitch = pitch;
      mixer.Play(request);
      const int frames = static_cast<int>(0.1 * Mixer::kRate / pitch);
      mixer.Advance(frames - 64);
      EXPECT_EQ(mixer.Voices(Mixer::Bus::Effects), 1);
      mixer.Advance(128);
      EXPECT_EQ(mixer.Voices(Mixer::Bus::Effects), 0);
    }
  }
}

// Root mean square of one channel (0 left, 1 right) of interleaved frames.
double ChannelRms(const std::vector<int16_t>& frames, int channel) {
  // Starts at the channel's own sample and steps over the other's. The vector must not be empty,
  // or the mean divides by zero.
  double sum = 0;
  for (size_t i = static_cast<size_t>(channel); i < frames.size(); i += 2)
    sum += static_cast<double>(frames[i]) * frames[i];
  return std::sqrt(sum / static_cast<double>(frames.size() / 2));
}

TEST(MixerTest, AnEffectIsPlacedGentlyTowardsItsSide) {
  // Equal power at 0.6 of the way: the far side hears about a third of the near side.
  const double edge = std::tan((1 - Mixer::kMaxPan) * std::numbers::pi / 4);
  struct Case {
    const char* what;
    float pan;
    double rightOverLeft;
  };
  const std::vector<Case> cases = {
      {"the left edge", -1, edge},
      {"the right edge", 1, 1 / edge},
      {"the middle", 0, 1},
      {"past the edge is the edge", -3, edge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer mixer;
    auto request = Effect(Tone("bounce", 0.5, 0.3f));
    request.pan = c.pan;
    mixer.Play(request);
    const auto out = MixFrames(mixer, Mixer::kRate / 4);
    const double left = ChannelRms(out, 0), right = ChannelRms(out, 1);
    EXPECT_NEAR(right / left, c.rightOverLeft, 0.01 * c.rightOverLeft);
    EXPECT_GT(std::min(left, right), 0.25 * std::max(left, right)) << "never in one ear alone";
    // Equal power: placed anywhere, it is as loud as in the middle.
    const double rms = 0.3 * 32767 / std::sqrt(2.0);
    EXPECT_NEAR(left * left + right * right, rms * rms, 0.02 * rms * rms);
    EXPECT_LT(std::max(left, right), rms) << "no channel louder than the clip";
  }
}

TEST(MixerTest, AStereoClipKeepsItsChannelsAndAPitchedOneItsLength) {
  // Left a tone, right silent: nothing of the left may leak across.
  auto clip = std::make_shared<SoundClip>();
  clip->name = "music";
  clip->channels = 2;
  const auto tone = Tone("left", 0.2);  // held: the loop would outlive a temporary
  for (float s : tone->samples) clip->samples.insert(clip->samples.end(), {s, 0.0f});
  for (float pitch : {1.0f, 1.5f}) {
    SCOPED_TRACE(pitch);
    Mixer mixer;
    auto request = Effect(clip);
    request.pitch = pitch;
    mixer.Play(request);
    const auto out = MixFrames(mixer, Mixer::kRate / 10);
    // A level of 0.5 would give 0.5 here. The bound of 0.3 leaves room for the gain of the middle
    // position and still proves that the left is heard.
    EXPECT_GT(ChannelRms(out, 0), 0.3 * 32767 / std::sqrt(2.0));
    EXPECT_EQ(ChannelRms(out, 1), 0);
    // A tenth of a second is mixed already, so this goes through the rest of the clip and 64
    // frames over. At pitch 1.5 the clip lasts 0.133 s, which leaves 0.033 s.
    mixer.Advance(static_cast<int>(0.2 * Mixer::kRate / pitch) - Mixer::kRate / 10 + 64);
    EXPECT_EQ(mixer.Voices(Mixer::Bus::Effects), 0);
  }
}

TEST(MixerTest, ALoopRunsOnWithoutASeamUntilStopped) {
  // 0.1 s of 440 Hz is 44 whole periods: played round and round it has no seam.
  Mixer mixer;
  auto voice = mixer.Play(Effect(Tone("hum", 0.1, 0.5f, 440), true)).voice;
  // Half a second plays the 0.1 s loop five times over, so the steps below cross its seam.
  auto out = MixFrames(mixer, Mixer::kRate / 2);
  int largestStep = 0;
  for (size_t i = 2; i < out.size(); i += 2) largestStep = std::max(largestStep, std::abs(out[i] - out[i - 2]));
  // The steepest step of a sine is its amplitude times 2 pi f / rate, here with 5% to spare. At
  // Tone's own 441 Hz the clip would hold 44.1 periods and jump at the seam.
  EXPECT_LT(largestStep, 0.5 * 32767 * 2 * std::numbers::pi * 440 / Mixer::kRate * 1.05)
      << "a step larger than the sine's own";
  EXPECT_TRUE(mixer.IsPlaying(voice));
  mixer.Stop(voice);
  // A stopped voice fades for kStopSeconds and counts as playing until then, so the check waits
  // two frames longer.
  mixer.Advance(static_cast<int>(Mixer::kStopSeconds * Mixer::kRate) + 2);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(mixer.Voices(Mixer::Bus::Effects), 0);
}

TEST(MixerTest, APausedBusFadesOutAndHoldsItsPlace) {
  Mixer mixer;
  // Not a loop on purpose: if time ran on while paused, this one-second clip would end within the
  // two seconds below and the voice would be gone.
  auto request = Effect(Tone("music", 1), false);
  request.bus = Mixer::Bus::Music;
  mixer.Play(request);
  mixer.SetPaused(Mixer::Bus::Music, true);
  MixFrames(mixer, Mixer::kRate / 4);  // the fade out
  EXPECT_EQ(Peak(MixFrames(mixer, Mixer::kRate * 2)), 0) << "paused longer than the clip lasts";
  mixer.SetPaused(Mixer::Bus::Music, false);
  EXPECT_GT(Peak(MixFrames(mixer, Mixer::kRate / 4)), 0) << "it goes on where it stopped";
  EXPECT_EQ(mixer.Voices(Mixer::Bus::Music), 1);
}

TEST(MixerTest, SceneEffectsStopButMusicAndTheNewSceneGoOn) {
  Mixer mixer;
  auto old = Effect(Tone("old", 2), true);
  old.scene = 1;
  auto fresh = Effect(Tone("new", 2), true);
  fresh.scene = 2;
  auto music = Effect(Tone("music", 2), true);
  music.bus = Mixer::Bus::Music;
  const uint32_t oldVoice = mixer.Play(old).voice;
  const uint32_t freshVoice = mixer.Play(fresh).voice;
  const uint32_t musicVoice = mixer.Play(music).voice;
  // Takes the scene to keep. All three voices loop, so one that is gone was stopped and did not
  // just end; the music stays because of its bus, as it was given no scene.
  mixer.StopEffects(2);
  mixer.Advance(Mixer::kRate / 10);
  EXPECT_FALSE(mixer.IsPlaying(oldVoice));
  EXPECT_TRUE(mixer.IsPlaying(freshVoice));
  EXPECT_TRUE(mixer.IsPlaying(musicVoice));
}

}  // namespace
}  // namespace rf
