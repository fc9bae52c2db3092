// The shipped build played from a fresh data folder, as a player would: boot, tap and
// cut (the levels' own winning scripts), the win view's next button, a lost level and
// its reload, and the random level after the last one.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "flow/finish_view.h"
#include "flow/scene_progression.h"
#include "flow_fixture.h"

namespace rf::test {
namespace {

class ShippedGameTest : public FlowFixture {
 protected:
  void MakeEngine() override {
    FlowFixture::MakeEngine();
    engine->LoadBuildList();
  }
  static std::string Solution(const std::string& level) {
    std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + level + ".input");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WaitForLoad(size_t loads, int frames) {
    ASSERT_TRUE(StepUntil([&] { return Loads() > loads; }, frames)) << "no scene was loaded";
  }
  // Plays a level's winning script from the level's first frame, then waits for the view.
  void WinWith(const std::string& level) {
    Play(Solution(level), 0);
    ASSERT_TRUE(StepUntil([&] { return Get<FinishView>("Win").IsShown(); }, 600)) << level << " showed no win view";
  }
  std::string LevelLabel() const { return Get<TextLabel>("Level label").Text(); }
  // The scene file name of a build index, which names its solution.
  std::string LevelName(int index) const {
    return std::filesystem::path(engine->BuildList()[static_cast<size_t>(index)]).stem().string();
  }
};

TEST_F(ShippedGameTest, TheBootSceneBringsTheHandThatFollowsThePointerThroughTheLevels) {
  engine->LoadSceneNow(0);
  WaitForLoad(1, 10);
  for (int reload = 0; reload < 2; ++reload) {
    SceneObject* hand = FindNamed("Pointer hand");
    ASSERT_TRUE(hand) << "kept from the boot scene";
    Play("1 move 100 200\n");
    Vector3 expected = engine->MainCamera()->ScreenToWorld({100, 200, 0});
    Vector3 at = FindNamed("Sprite")->GetTransform().Position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 1e-3f);
    engine->LoadSceneNow(1);
    Step();
  }
  int hands = 0;
  for (SceneObject* root : engine->Roots()) hands += root->Name() == "Pointer hand";
  EXPECT_EQ(hands, 1);
}

TEST_F(ShippedGameTest, BootWinNextLoseReloadAndOnPastTheLastLevel) {
  const int last = engine->SceneCount() - 1;
  ASSERT_GE(last, 3) << "the game has a boot scene and levels";
  engine->LoadSceneNow(0);
  WaitForLoad(1, 10);
  EXPECT_EQ(engine->ActiveSceneIndex(), 1);
  EXPECT_EQ(LevelLabel(), "LEVEL 1");

  WinWith(LevelName(1));
  EXPECT_EQ(Get<TextLabel>("Win level").Text(), "Level 1");
  PressNextButton();
  EXPECT_EQ(engine->ActiveSceneIndex(), 2);
  EXPECT_EQ(LevelLabel(), "LEVEL 2");

  // Both ropes at once: the weight drops straight onto the hazard below it.
  const size_t loads = Loads();
  Step(60);
  Play(Tap({270, 480}) +
       "30 press 140 660\n31 move 200 660\n32 move 260 660\n33 move 320 660\n34 move 380 660\n35 release 420 660\n");
  WaitForLoad(loads, 400);
  EXPECT_EQ(summary->History()[loads - 1].outcome, "loss");
  EXPECT_EQ(engine->ActiveSceneIndex(), 2) << "the lost level again";
  EXPECT_EQ(LevelLabel(), "LEVEL 2");
  EXPECT_EQ(ReportedLevels("level_fail"), (std::vector<int>{2}));

  // Every further level, in build order, by its own solution.
  std::vector<int> starts = {1, 2, 2}, completes = {1};
  for (int level = 2; level <= last; ++level) {
    SCOPED_TRACE(LevelName(level));
    ASSERT_EQ(engine->ActiveSceneIndex(), level);
    WinWith(LevelName(level));
    completes.push_back(level);
    PressNextButton();
    starts.push_back(level + 1);
  }
  // Past the last level: a random one from build index 2 on, under the next level number.
  const int random = engine->ActiveSceneIndex();
  EXPECT_GE(random, 2);
  EXPECT_LE(random, last);
  EXPECT_EQ(LevelLabel(), "LEVEL " + std::to_string(last + 1));
  EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), last + 1);
  EXPECT_EQ(Pref(SceneProgression::kLastLoadedSceneKey, -1), random);
  EXPECT_EQ(ReportedStarts(), starts);
  EXPECT_EQ(ReportedLevels("level_complete"), completes);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace rf::test
