// Sounds made on the device from their recipes, as the browser build makes them: silent
// and unlogged until made, loops and music that start once they are there, a bad recipe
// told once with its file, and a sound made on first use where neither file nor maker is.
#include "kernel/audio/sound_maker.h"

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "audio/synth/recipe.h"
#include "audio/synth/render.h"
#include "kernel/audio/audio.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

using namespace std::chrono_literals;

class SoundMakerTest : public test::EngineFixture {
 protected:
  // The sound root is a folder that no test here writes, so a sound can only come from the recipes
  // under dataDir. The old engine is let go before the new one is built, so the two never exist
  // side by side.
  void MakeEngine() override {
    engine.reset();
    EngineOptions options;
    options.dataDir = dataDir.string();
    options.soundRoot = (dataDir / "no-sound-files").string();
    options.soundRecipes = Recipes();
    engine = std::make_unique<Engine>(options);
  }
  std::string Recipes() const { return (dataDir / "recipes").string(); }
  void WriteRecipes() {
    WriteFile("recipes/tap.json", R"({"length": 0.05, "layers": [{"duration": 0.04, "frequency": 900}]})");
    WriteFile("recipes/drone.json", R"({"loop": true, "beats": 4, "tempo": 120,
      "tracks": [{"instrument": {"envelope": {"sustain": 1}}, "notes": [["C3", 0, 2], ["G3", 2, 2]]}]})");
  }
  Audio& GetAudio() { return engine->GetAudio(); }
};

TEST_F(SoundMakerTest, SoundsAreSilentUntilMadeThenPlayAndTheMusicStarts) {
  WriteRecipes();
  // The unknown wave "sine2" is the only fault in this recipe. The logged error has to give both
  // the file and the path to the field, layers[0].wave.
  WriteFile("recipes/broken.json", R"({"length": 0.1, "layers": [{"wave": "sine2", "duration": 0.05}]})");
  SoundMaker maker(GetAudio(), Recipes());
  ASSERT_EQ(maker.Count(), 2u) << "the broken recipe is not one to make";
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json: layers[0].wave"));

  GetAudio().PlayMusic("sounds/drone.wav");
  // Play returns false for a sound that is still to be made, and this must log nothing: the one
  // error counted below is the broken recipe's.
  EXPECT_FALSE(GetAudio().Play("sounds/tap.wav"));
  Step(2);
  EXPECT_FALSE(GetAudio().MusicPlaying());
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a sound on its way is not an error";

  // The shortest comes first, however little time each frame gives.
  while (maker.Made() == 0) maker.Work(0ms);
  EXPECT_TRUE(GetAudio().Play("sounds/tap.wav"));
  EXPECT_FALSE(GetAudio().MusicPlaying());
  // Work returns true while something is left to make. Even a budget of 0ms has to bring the work
  // forward, or this loop and the one above would never end.
  while (maker.Work(0ms)) {
  }
  // A frame passes between the last Work and the check, so the test asks only that the music plays
  // by the next frame, not that Work itself starts it.
  Step(1);
  EXPECT_TRUE(GetAudio().MusicPlaying()) << "the music asked for earlier starts once it is made";
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SoundMakerTest, StepByStepMakesTheSameSamplesAsAtOnce) {
  WriteRecipes();
  const sound::Recipe recipe = sound::ReadRecipe(Recipes() + "/drone.json");
  sound::RecipeRender render(recipe);
  // Only calls that return true are counted. A count of 2, the least that passes, means three
  // calls to Step, so the render really was split up.
  int steps = 0;
  while (render.Step()) ++steps;
  EXPECT_GT(steps, 1);
  // The samples are compared exactly, with no tolerance, so cutting the render into steps must not
  // change even the rounding. Take is called only after Step has returned false.
  EXPECT_EQ(render.Take(), sound::Render(recipe));
}

TEST_F(SoundMakerTest, WithoutFileOrMakerASoundIsMadeOnFirstUse) {
  WriteRecipes();
  EXPECT_TRUE(GetAudio().Play("sounds/tap.wav"));
  EXPECT_FALSE(GetAudio().Play("sounds/missing.wav"));
  // Both texts below must stand in this single error: the sound that was asked for, and the recipe
  // that was tried in its place.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The sound \"sounds/missing.wav\" cannot be read"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.json: cannot be read"));
}

TEST_F(SoundMakerTest, PreparingMakesTheEffectsNowAndLeavesLoopsAndBadRecipesToTheirFirstPlay) {
  WriteRecipes();
  WriteFile("recipes/broken.json", R"({"length": 0.1, "layers": [{"wave": "sine2", "duration": 0.05}]})");
  GetAudio().PrepareEffects(Recipes());
  EXPECT_TRUE(GetAudio().IsReady("sounds/tap.wav"));
  EXPECT_FALSE(GetAudio().IsReady("sounds/drone.wav")) << "a loop, as the music, waits for its first play";
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a bad recipe is told at its first play, as before";
  EXPECT_TRUE(GetAudio().Play("sounds/tap.wav"));
  // The first play of the broken sound is what reads its recipe and logs the error; preparing
  // passed over it silently.
  EXPECT_FALSE(GetAudio().Play("sounds/broken.wav"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SoundMakerTest, PreparingLeavesASoundBeingMadeToItsMaker) {
  WriteRecipes();
  // Constructing the maker is enough to claim the tap. Work is never called here, so the sound
  // stays expected but not ready, and PrepareEffects must not make it a second time.
  SoundMaker maker(GetAudio(), Recipes());
  GetAudio().PrepareEffects(Recipes());
  EXPECT_FALSE(GetAudio().IsReady("sounds/tap.wav"));
  EXPECT_TRUE(GetAudio().IsExpected("sounds/tap.wav"));
}

}  // namespace
}  // namespace rf
