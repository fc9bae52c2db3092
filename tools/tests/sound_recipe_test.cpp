// The sound generator's recipes: what a mistake in one is told as, and what a recipe
// makes: its length, its level, and a loop that wraps what rings past its end.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "audio/synth/recipe.h"
#include "audio/synth/render.h"

namespace rf::sound {
namespace {

// Each recipe text holds one mistake and is paired with the start of the message it must cause.
// The place is written as a path into the JSON, such as layers[0].wave, with indexes counted from
// 0.
TEST(SoundRecipeTest, AMistakeNamesTheFileAndThePlace) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{", "cut.json: not valid JSON"},
      {R"({"layers": []})", "cut.json: \"length\" is missing"},
      {R"({"length": 0.2})", "cut.json: a recipe needs \"layers\" or \"tracks\""},
      {R"({"length": 0.2, "layers": [{"wave": "sine2", "duration": 0.1}]})",
       "cut.json: layers[0].wave: unknown \"sine2\" (noise, saw, sine, square, triangle)"},
      {R"({"length": 0.2, "layers": [{"duration": 0.1, "filter": {"type": "lowpass"}}]})",
       "cut.json: layers[0].filter: \"cutoff\" is missing"},
      {R"({"length": 0.2, "peak": 0, "layers": [{"duration": 0.1}]})", "cut.json: peak: 0 is outside -40 to -1.5"},
      {R"({"length": 0.2, "layers": [{"duration": 0.1, "gian": 1}]})", "cut.json: layers[0].gian: unknown key"},
      {R"({"length": 1, "tracks": [{"instrument": {}, "notes": [["H4", 0, 1]]}]})",
       "cut.json: tracks[0].notes[0]: \"H4\" is not a note such as A4, F#3 or Bb2"},
      {R"({"loop": true, "length": 2, "layers": [{"duration": 1}]})",
       "cut.json: length: a loop's length is given in \"beats\""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      ParseRecipe(text, "cut", "cut.json");
      // Reached only when the parser throws nothing. The failure is recorded without ending the
      // test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const RecipeError& e) {
      // Only the beginning is compared, so a message may go on with further detail after the
      // expected part.
      EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message) << e.what();
    }
  }
}

// The layer starts at 0.05 s and lasts 0.1 s, so it ends at 0.150 s in a sound of 0.100 s. Parsing
// accepts this and Render refuses it, which is why only Render stands inside the try.
TEST(SoundRecipeTest, ALayerThatRingsPastTheEndIsRefused) {
  Recipe recipe = ParseRecipe(R"({"length": 0.1, "layers": [{"start": 0.05, "duration": 0.1}]})", "long", "long.json");
  try {
    Render(recipe);
    ADD_FAILURE() << "rendered";
  } catch (const RecipeError& e) {
    EXPECT_EQ(std::string(e.what()), "long.json: layers[0] rings until 0.150 s, past the sound's length of 0.100 s");
  }
}

TEST(SoundRecipeTest, ARecipeMakesItsLengthAtItsPeakAndALoopWrapsItsTail) {
  const auto oneShot = Render(ParseRecipe(
      R"({"length": 0.5, "peak": -6, "layers": [{"wave": "saw", "frequency": 220, "duration": 0.4}]})", "a", "a.json"));
  EXPECT_EQ(oneShot.size(), static_cast<size_t>(0.5 * kRate));
  float peak = 0;
  for (float s : oneShot) peak = std::max(peak, std::abs(s));
  // The peak is given in decibels relative to full scale 1.0: -6 means that the largest sample is
  // about 0.501.
  EXPECT_NEAR(20 * std::log10(peak), -6.0, 0.01);
  // The layer's 0.4 s end before the sound's 0.5 s, so the last sample is exact silence.
  EXPECT_EQ(oneShot.back(), 0.0f);

  // A note from the last beat rings on past the end: its tail comes round at the start.
  const auto loop = Render(ParseRecipe(R"({"loop": true, "tempo": 60, "beats": 2, "tracks": [{"instrument":
      {"wave": "sine", "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.5}}, "notes": [["A4", 1, 1]]}]})",
                                       "b", "b.json"));
  // At tempo 60 a beat lasts one second, so two beats make two seconds. The size is asserted
  // because the loop below indexes into the samples.
  ASSERT_EQ(loop.size(), static_cast<size_t>(2 * kRate));
  float head = 0;
  // The note sounds from 1 s to 2 s and its release would last until 2.5 s. That half second wraps
  // to the start, where the first quarter second must be audible although no note begins there.
  for (size_t i = 0; i < kRate / 4; ++i) head = std::max(head, std::abs(loop[i]));
  EXPECT_GT(head, 0.1f) << "the release sounds at the start";
  // In playback the first sample follows the last, so a large step between them would be heard as
  // a click.
  EXPECT_LT(std::abs(loop.front() - loop.back()), 0.1f);
}

}  // namespace
}  // namespace rf::sound
