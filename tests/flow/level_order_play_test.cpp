// The level order played through a build of the boot scene and five levels, with input
// scripts: wins and the next button, a loss, the random pick after the last level and a
// restart of the app. Each test level hangs one target weight over the right cup (swipe
// the left rope: a win) and one over the wrong cup (swipe the right rope: a loss).
#include "flow/finish_view.h"
#include "flow/scene_progression.h"
#include "flow_fixture.h"

namespace rf::test {
namespace {

constexpr const char* kBuild = "tests/flow/levels/five_levels.json";
constexpr int kLevels = 5;
constexpr int kSceneCount = kLevels + 1;

class LevelOrderPlayTest : public FlowFixture {
 protected:
  void MakeEngine() override {
    FlowFixture::MakeEngine();
    engine->LoadBuildList(kBuild);
  }

  // Starts the game from the boot scene, as the program does, and waits for the level.
  void Boot() {
    const size_t loads = engine->History().size();
    engine->LoadSceneNow(0);
    ASSERT_TRUE(StepUntil([&] { return engine->History().size() > loads + 1; }, 10)) << "the boot scene loaded no level";
    Settle();
  }
  // The ropes swing after a load; the level is played once they hang still.
  void Settle() { Step(150); }
  // Tap to start, swipe a rope, wait for the end of the level.
  void Cut(float ropeX) {
    Play(Tap({270, 480}), 20);
    Play(Swipe(ScreenOf({ropeX, 3, 0})));
  }
  void Win() {
    Cut(-2);
    ASSERT_TRUE(StepUntil([&] { return Get<FinishView>("Win").IsShown(); }, 400))
        << "no win view; outcome \"" << engine->SceneOutcome() << "\", left weight at "
        << (Find("Left weight") ? Find("Left weight")->GetTransform().Position().x : -99) << ", "
        << (Find("Left weight") ? Find("Left weight")->GetTransform().Position().y : -99);
  }
  void PressNext() {
    const size_t loads = engine->History().size();
    Play(Tap(ScreenCentre("Next button")), 0, [&] { return engine->History().size() > loads; });
    ASSERT_EQ(engine->History().size(), loads + 1) << "the next button loaded no scene";
    Settle();
  }
  void Lose() {
    const size_t loads = engine->History().size();
    Cut(2);
    ASSERT_TRUE(StepUntil([&] { return engine->History().size() > loads; }, 400)) << "the lost level did not reload";
    EXPECT_EQ(engine->History()[loads - 1].outcome, "loss");
    Settle();
  }

  struct Row {
    int loads, currentScene, totalFinished, lastLoaded, reported;
  };
  void ExpectRow(const std::string& moment, const Row& row) {
    SCOPED_TRACE(moment);
    EXPECT_EQ(engine->ActiveSceneIndex(), row.loads);
    EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), row.currentScene);
    EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), row.totalFinished);
    EXPECT_EQ(Pref(SceneProgression::kLastLoadedSceneKey, -1), row.lastLoaded);
    auto starts = ReportedStarts();
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back(), row.reported);
    EXPECT_EQ(Get<TextLabel>("Level label").Text(), "LEVEL " + std::to_string(row.reported));
  }
  static bool InRandomRange(int index) { return index >= 2 && index <= kLevels; }
};

TEST_F(LevelOrderPlayTest, TheWorkedExampleFromAFreshInstall) {
  Boot();
  ExpectRow("boot", {1, 1, 1, -1, 1});

  Win();
  EXPECT_EQ(Get<TextLabel>("Win level").Text(), "Level 1");
  PressNext();
  ExpectRow("finish 1, next", {2, 2, 2, -1, 2});

  for (int level = 2; level <= 4; ++level) {
    Win();
    PressNext();
  }
  ExpectRow("finish 4, next", {5, 5, 5, -1, 5});

  Win();
  PressNext();
  const int r = engine->ActiveSceneIndex();
  EXPECT_TRUE(InRandomRange(r)) << r;
  ExpectRow("finish 5, next", {r, kSceneCount, 6, r, 6});

  Win();
  PressNext();
  const int s = engine->ActiveSceneIndex();
  EXPECT_TRUE(InRandomRange(s)) << s;
  ExpectRow("finish r, next", {s, kSceneCount, 7, s, 7});

  Lose();
  ExpectRow("lose s (reload)", {s, s, 7, s, 7});

  Win();
  PressNext();
  if (s < kLevels) {
    ExpectRow("finish s, next", {s + 1, s + 1, 8, s, 8});
  } else {
    const int t = engine->ActiveSceneIndex();
    EXPECT_TRUE(InRandomRange(t)) << t;
    ExpectRow("finish s = 5, next", {t, kSceneCount, 8, t, 8});
  }

  // On in build order until the last level is passed again.
  int total = 8;
  while (Pref(SceneProgression::kCurrentSceneKey, 1) < kSceneCount) {
    ASSERT_LT(total, 20);
    Win();
    PressNext();
    ++total;
  }
  const int lastRandom = Pref(SceneProgression::kLastLoadedSceneKey, -1);
  ASSERT_TRUE(InRandomRange(lastRandom));
  const size_t startsBefore = ReportedStarts().size();

  MakeEngine();  // the app is closed and opened again
  Boot();
  ExpectRow("app restarted while CurrentScene = 6", {lastRandom, lastRandom, total, lastRandom, total});
  EXPECT_EQ(ReportedStarts().size(), startsBefore + 1) << "the boot scene reports no start of its own";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace rf::test
