/*
 * Evaluates gradients built in code and gradients read from JSON asset files. Colour keys and
 * alpha keys form two separate tracks, which Evaluate combines into one colour. The asset tests
 * write a file, load it through GradientObject and either evaluate the result or check the text of
 * the LevelError.
 */
#include "util/gradient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "kernel/level_error.h"
#include "support/engine_fixture.h"
#include "util/gradient_object.h"

namespace rf::test {
namespace {

// Blended channels carry rounding error, so each is compared within 1e-5 instead of exactly.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(GradientTest, ANewGradientIsWhiteAndOpaque) {
  GradientObject asset;
  for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) ExpectColor(asset.gradient.Evaluate(t), {1, 1, 1, 1});
}

TEST(GradientTest, KeysBlendLinearlyAndHoldBeyondTheEnds) {
  // Given out of order: sorted by time.
  const Gradient g({{Color{0, 0, 1, 1}, 1}, {Color{1, 0, 0, 1}, 0}}, {{0, 0.5f}, {1, 0}});
  ExpectColor(g.Evaluate(0), {1, 0, 0, 1});
  // At 0.25 the colour is a quarter of the way from red to blue, but the alpha is halfway from 1
  // to 0, as its second key is at 0.5.
  ExpectColor(g.Evaluate(0.25f), {0.75f, 0, 0.25f, 0.5f});
  ExpectColor(g.Evaluate(0.5f), {0.5f, 0, 0.5f, 0});
  ExpectColor(g.Evaluate(3), {0, 0, 1, 0});
  ExpectColor(g.Evaluate(-3), {1, 0, 0, 1});
}

class GradientObjectTest : public EngineFixture {};

TEST_F(GradientObjectTest, AnAssetFileReadsBackOrNamesItsFault) {
  // The alpha key gives no time, which is allowed. As the one key of its track it holds 0.5
  // throughout.
  const std::string good = WriteFile("good.json", R"({"gradient": {
      "colorKeys": [{"color": "#000000", "time": 0}, {"color": "#FFFFFF", "time": 1}],
      "alphaKeys": [{"alpha": 0.5}]}})");
  const GradientObject asset = GradientObject::Load(*engine, good);
  ExpectColor(asset.gradient.Evaluate(0.5f), {0.5f, 0.5f, 0.5f, 0.5f});

  struct Case {
    const char* text;
    const char* message;
  };
  // Each fragment is the part of the message that leads to the fault: the key's index, the field
  // or the unknown name. JSON that breaks off has to name the file.
  const Case cases[] = {
      {R"({"colors": []})", "a gradient asset is"},
      {R"({"gradient": {"colorKeys": [{"time": 0}]}})", "colorKeys[0]"},
      {R"({"gradient": {"colorKeys": [{"color": "red"}]}})", "expected a colour"},
      {R"({"gradient": {"alphaKeys": [{"alpha": 1, "time": "late"}]}})", "alphaKeys[0].time"},
      {R"({"gradient": {"mode": "blend"}})", "unknown key \"mode\""},
      {R"({"gradient": )", "bad.json"},
  };
  for (const Case& c : cases) {
    const std::string path = WriteFile("bad.json", c.text);
    try {
      GradientObject::Load(*engine, path);
      // Reached when a faulty file loads. It records the failure without ending the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "loaded " << c.text;
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rf::test
