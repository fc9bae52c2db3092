// The level order played through a build of the boot scene and five levels, with input
// scripts: wins and the next button, a loss, the random pick after the last level and a
// restart of the app.
#include "flow/scene_progression.h"
#include "play_fixture.h"

namespace rf::test {
namespace {

class LevelOrderPlayTest : public PlayFixture {
 protected:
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
