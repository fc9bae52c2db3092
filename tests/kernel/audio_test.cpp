// The engine's sound: loops that end with their owner, effects that end with their
// scene while the music plays on, the player's switches, and no device or no file.
#include "kernel/audio/audio.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "audio/sdl_mixer_output.h"
#include "kernel/audio/sound_player.h"
#include "kernel/camera.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class AudioTest : public test::EngineFixture {
 protected:
  Audio& GetAudio() { return engine->GetAudio(); }
  int Effects() { return GetAudio().GetMixer().Voices(Mixer::Bus::Effects); }
  int Music() { return GetAudio().GetMixer().Voices(Mixer::Bus::Music); }
  // Counts are kept under the bare name, "music" for "sounds/music.wav". A sound that never
  // started has no entry and reads as 0.
  int Started(const std::string& name) {
    for (const auto& [sound, count] : GetAudio().Counts()) {
      if (sound == name) return count;
    }
    return 0;
  }
  // A scene file with one object that plays the fan loop while it is enabled.
  void LoadFanScene() {
    engine->LoadScenePathNow(WriteFile("fan.json", R"({"objects": [{"name": "Fan", "components": [
      {"type": "SoundPlayer", "fields": {"_sound": "sounds/fan.wav", "_loop": true, "_playOnEnable": true}}]}]})"));
  }
};

// Each way of silencing the owner must end its loop, and undoing it must bring the loop back
// without a call to play it.
TEST_F(AudioTest, ALoopPlaysWhileItsOwnerIsActiveAndEnabled) {
  struct Case {
    const char* what;
    std::function<void(Engine&, SceneObject&)> end;
    // Destruction leaves this function empty, and the loop below tests it before calling.
    std::function<void(SceneObject&)> again;  // none: it is gone for good
  };
  const std::vector<Case> cases = {
      {"disabled", [](Engine&, SceneObject& fan) { fan.GetComponent<SoundPlayer>()->SetEnabled(false); },
       [](SceneObject& fan) { fan.GetComponent<SoundPlayer>()->SetEnabled(true); }},
      {"deactivated", [](Engine&, SceneObject& fan) { fan.SetActive(false); },
       [](SceneObject& fan) { fan.SetActive(true); }},
      {"destroyed", [](Engine& engine, SceneObject& fan) { engine.Destroy(&fan); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case. The fan of the case before may still be sounding, so the count
    // of 1 below also shows that its loop ended with its scene.
    LoadFanScene();
    Step(2);
    EXPECT_EQ(Effects(), 1);
    SceneObject& fan = *FindNamed("Fan");
    c.end(*engine, fan);
    // The voice gets three frames to end; silence within the same frame is not asked for.
    Step(3);
    EXPECT_EQ(Effects(), 0);
    if (c.again) {
      c.again(fan);
      Step(1);
      EXPECT_EQ(Effects(), 1);
    }
  }
}

TEST_F(AudioTest, EffectsStopWithTheirSceneAndTheMusicPlaysOn) {
  LoadFanScene();
  GetAudio().PlayMusic("sounds/music.wav");
  // The jingle belongs to no object, yet it has to stop with the scene just as the fan does.
  GetAudio().Play("sounds/jingle.wav");
  Step(2);
  EXPECT_EQ(Effects(), 2);
  EXPECT_EQ(Music(), 1);
  engine->LoadScenePathNow(WriteFile("empty.json", R"({"objects": []})"));
  GetAudio().PlayMusic("sounds/music.wav");  // the next scene asks for the same track
  Step(3);
  EXPECT_EQ(Effects(), 0);
  EXPECT_EQ(Music(), 1);
  EXPECT_EQ(Started("music"), 1) << "the track went on; it was not started again";
}

TEST_F(AudioTest, TheSwitchesAreAskedAtEveryUseAndHeardAtOnce) {
  bool sound = false, music = false;
  // The gates read the two locals by reference. Flipping a local is the whole switch from here on,
  // so the audio must ask again by itself to notice.
  GetAudio().SetGates([&] { return sound; }, [&] { return music; });
  LoadFanScene();
  GetAudio().PlayMusic("sounds/music.wav");
  // A refused effect is dropped, not kept for later: once the switch is on, the fan is the only
  // effect that sounds.
  EXPECT_FALSE(GetAudio().Play("sounds/cut.wav"));
  Step(2);
  EXPECT_EQ(Effects(), 0);
  EXPECT_EQ(Music(), 0);
  EXPECT_TRUE(GetAudio().History().empty()) << "nothing plays while switched off";

  sound = music = true;
  // One frame is enough for the loop and the requested track to start, though neither is asked for
  // again.
  Step(1);
  EXPECT_EQ(Effects(), 1) << "the fan, which is still on";
  EXPECT_TRUE(GetAudio().MusicPlaying());
  EXPECT_EQ(Started("music"), 1);

  sound = music = false;
  Step(1);
  EXPECT_FALSE(GetAudio().MusicPlaying());
  // The music is checked after one frame, but the effects get two more frames to fall silent.
  Step(2);
  EXPECT_EQ(Effects(), 0);
}

TEST_F(AudioTest, LosingFocusPausesTheMusicOnly) {
  LoadFanScene();
  GetAudio().PlayMusic("sounds/music.wav");
  Step(1);
  // Only the music reacts to focus. The fan still counts as a voice after half a second in the
  // background.
  GetAudio().SetFocused(false);
  Step(30);
  EXPECT_FALSE(GetAudio().MusicPlaying());
  EXPECT_EQ(Effects(), 1);
  GetAudio().SetFocused(true);
  Step(1);
  EXPECT_TRUE(GetAudio().MusicPlaying());
  EXPECT_EQ(Started("music"), 1) << "it goes on where it paused";
}

TEST_F(AudioTest, AFileThatCannotBeReadIsLoggedOnceAndStaysSilent) {
  EXPECT_FALSE(GetAudio().Play("sounds/missing.wav"));
  EXPECT_FALSE(GetAudio().Play("sounds/missing.wav"));
  Step(1);
  // Two attempts, one line: the failure is remembered, so a missing file that is played often does
  // not fill the log.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The sound \"sounds/missing.wav\" cannot be read"));
  EXPECT_TRUE(GetAudio().History().empty());
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsOnWithOneLogLine) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  // The value is copied, because the pointer from getenv may no longer hold the old text after
  // setenv.
  std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(GetAudio().OpenOutput(&SdlMixerOutput::Open));
  // A variable that was not set is removed again rather than set to some text, so later tests in
  // this process see the environment as it was.
  restore ? setenv("SDL_AUDIODRIVER", restore->c_str(), 1) : unsetenv("SDL_AUDIODRIVER");

  LoadFanScene();
  // Play still succeeds without a device, and the start is counted.
  EXPECT_TRUE(GetAudio().Play("sounds/cut.wav"));
  // Two seconds of frames. Voices advance with the frames even when nobody hears them, which is
  // how the cut can run out here.
  Step(120);
  EXPECT_FALSE(GetAudio().HasOutput());
  EXPECT_EQ(Started("cut"), 1);
  EXPECT_EQ(Effects(), 1) << "the cut is over, the fan goes on";
  // Exactly one line in the whole log: neither the scene nor the sounds played may add a complaint
  // of their own.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound device ("));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game plays on silent"));
}

// The bounce of a platform at the left edge of the view is heard on the left, one at the
// right edge on the right, and a sound without a place in the middle.
TEST_F(AudioTest, AnEffectIsHeardOnTheSideOfTheScreenItComesFrom) {
  // The camera stands at x = 2, so that the middle of the view and the origin of the world differ.
  // A side worked out from the world position alone would fail the third case.
  engine->LoadScenePathNow(WriteFile("view.json", R"({"objects": [{"name": "Camera", "position": [2, 0, -10],
    "components": [{"type": "Camera", "fields": {"_orthographicSize": 8}}]}]})"));
  // Half the view's width in world units; with the camera at 2 the edges lie at 2 - half and 2 +
  // half.
  const float half = engine->MainCamera()->ViewSize().x / 2;
  struct Case {
    const char* what;
    std::function<bool(Audio&)> play;
    int louder;  // channel: 0 left, 1 right, -1 neither
  };
  const std::vector<Case> cases = {
      {"left edge",
       [&](Audio& a) {
         return a.PlayAt("sounds/bounce.wav", {2 - half, 3, 0}, 1, 1, 0);
       },
       0},
      {"right edge",
       [&](Audio& a) {
         return a.PlayAt("sounds/bounce.wav", {2 + half, -3, 0}, 1, 1, 0);
       },
       1},
      {"the view's middle, not the world's",
       [&](Audio& a) {
         return a.PlayAt("sounds/bounce.wav", {2, 0, 0}, 1, 1, 0);
       },
       -1},
      {"no place", [&](Audio& a) { return a.Play("sounds/bounce.wav", 1, 1, 0); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bounce of the case before is stopped and the mixer moved on, so that its remains do not
    // count towards the energies measured next.
    GetAudio().GetMixer().StopAll(0);
    GetAudio().GetMixer().Advance(64);
    ASSERT_TRUE(c.play(GetAudio()));
    // A fifth of a second in stereo, with the samples interleaved: even indices are left, odd ones
    // right. Hence two values for each frame that is mixed.
    std::vector<int16_t> out(2 * Mixer::kRate / 5);
    GetAudio().GetMixer().Mix(out.data(), Mixer::kRate / 5);
    double energy[2] = {0, 0};
    // Widened to double before the sum, since a few full-scale squares of about 1.07 billion each
    // would already overflow an int.
    for (size_t i = 0; i < out.size(); ++i) energy[i % 2] += static_cast<double>(out[i]) * out[i];
    // Two silent channels would make the ratio below 0 / 0, so the test stops here if nothing was
    // mixed.
    ASSERT_GT(energy[0] + energy[1], 0);
    // Positive when the right side is louder. 6 dB is about four times the energy and 12 dB about
    // sixteen times, so a side must lead by a factor between those two.
    const double db = 10 * std::log10(energy[1] / energy[0]);
    if (c.louder < 0) {
      EXPECT_NEAR(db, 0, 0.1);
    } else {
      EXPECT_GT(c.louder == 1 ? db : -db, 6) << "clearly on its side";
      EXPECT_LT(std::abs(db), 12) << "but not in one ear alone";
    }
  }
}

// With the music switched off its file is not even read: a track that cannot be read
// says so only once it is to be heard.
TEST_F(AudioTest, TheMusicIsReadOnlyOnceItIsToBeHeard) {
  bool music = false;
  // The effects gate is left empty, as only the music matters here.
  GetAudio().SetGates({}, [&] { return music; });
  GetAudio().PlayMusic("sounds/missing_track.wav");
  Step(5);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // PlayMusic is not called again. The request made while switched off is still held, and opening
  // the gate is what makes the file be read, with one error over five frames.
  music = true;
  Step(5);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The sound \"sounds/missing_track.wav\" cannot be read"));
}

}  // namespace
}  // namespace rf
