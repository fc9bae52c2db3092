// The shipped levels, played headless as the command line plays them: each level's
// solution brings the target weight into the finish object and wins; doing nothing wins
// nothing.
#include <fstream>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "app/run_summary.h"
#include "base/private_folder.h"
#include "gameplay/beer_can.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"

namespace rf::test {
namespace {

class ShippedLevelTest : public ::testing::TestWithParam<std::string> {
 protected:
  static std::string Scene() { return "assets/scenes/" + GetParam() + ".json"; }
  static std::string Solution() {
    return std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + GetParam() + ".input";
  }
};

TEST_P(ShippedLevelTest, ItsSolutionWinsAtTheFinishObject) {
  HeadlessOptions options;
  options.scenePath = Scene();
  options.inputPath = Solution();
  options.frames = 600;
  bool finishedInCup = false;
  HeadlessResult result = RunHeadless(options, [&](Engine& engine, long, const RunSummary& summary) {
    if (finishedInCup || summary.SceneOutcome() != "win") return;
    for (BeerCan* finish : engine.FindActive<BeerCan>()) {
      if (!finish->Finished() || !finish->IsRightFinish()) continue;
      for (Body* body : engine.FindActive<Body>()) {
        // The target weight froze where it met the finish object.
        if (body->GetObject().Name() == "Weight" && !body->Simulated() &&
            glm::distance(body->GetTransform().Position(), finish->GetTransform().Position()) < 1.5f) {
          finishedInCup = true;
        }
      }
    }
  });
  ASSERT_FALSE(result.scenes.empty());
  EXPECT_EQ(result.scenes.front().path, Scene());
  EXPECT_EQ(result.scenes.front().outcome, "win");
  EXPECT_TRUE(finishedInCup);
  EXPECT_EQ(result.logError, 0);
}

TEST_P(ShippedLevelTest, WithNoInputNothingIsWon) {
  HeadlessOptions options;
  options.scenePath = Scene();
  options.frames = 900;
  HeadlessResult result = RunHeadless(options);
  ASSERT_FALSE(result.scenes.empty());
  EXPECT_EQ(result.scenes.front().outcome, "none");
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::Values("level_01", "level_02", "level_03"),
                         [](const auto& info) { return info.param; });

// The order of the cuts matters in the second level: right rope first, or both at once,
// loses it. A tap starts the level first.
TEST(LevelTwoTest, TheWrongOrderOrBothAtOnceLoses) {
  const std::vector<std::pair<std::string, std::string>> tries = {
      {"right first",
       "1 press 20 20\n2 release 20 20\n"
       "77 press 480 660\n78 move 420 660\n79 move 360 660\n80 move 300 660\n81 release 300 660\n"
       "182 press 210 660\n183 move 160 660\n184 move 110 660\n185 move 60 660\n186 release 60 660\n"},
      {"both at once",
       "1 press 20 20\n2 release 20 20\n"
       "77 press 60 660\n79 move 200 660\n81 move 340 660\n83 move 480 660\n84 release 480 660\n"}};
  const PrivateFolder scratch("ropefall-test");
  for (size_t i = 0; i < tries.size(); ++i) {
    const auto& [name, script] = tries[i];
    std::string path = scratch.File("level_02_try_" + std::to_string(i) + ".input");
    { std::ofstream(path) << script; }
    HeadlessOptions options;
    options.scenePath = "assets/scenes/level_02.json";
    options.inputPath = path;
    options.frames = 600;
    HeadlessResult result = RunHeadless(options);
    ASSERT_FALSE(result.scenes.empty()) << name;
    EXPECT_EQ(result.scenes.front().outcome, "loss") << name;
  }
}

}  // namespace
}  // namespace rf::test
