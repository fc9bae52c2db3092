// The level order's rules on a build of tiny scenes: stored values outside the build,
// the last level with and without the random pick, a single-level build, and what the
// boot scene reports.
#include "flow/scene_progression.h"

#include <fstream>
#include <set>

#include "flow_fixture.h"

namespace rf::test {
namespace {

// Drives the progression component directly on builds whose scenes share one text. A test makes a
// build, stores the numbers it needs, opens a scene, runs an operation through Then, which steps a
// frame for the load, and reads the active index and the stored numbers back. Index 0 is the boot
// scene, so level n sits at index n, and N, the scene count, is one past the last level; a stored
// level of N means that the last one has been passed.
class SceneProgressionTest : public FlowFixture {
 protected:
  // A build of the boot scene (without its boot routine) and `levels` level scenes.
  void MakeBuild(int levels) {
    const std::string scene = R"({"objects": [
      {"id": "camera", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"template": "assets/templates/system.json"}]})";
    std::string list = R"({"scenes": [")" + WriteFile("boot.json", scene) + "\"";
    for (int i = 1; i <= levels; ++i) list += ", \"" + WriteFile("level" + std::to_string(i) + ".json", scene) + "\"";
    engine->LoadBuildList(WriteFile("build.json", list + "]}"));
  }
  void Open(int buildIndex) {
    engine->LoadSceneNow(buildIndex);
    Step();
  }
  // Looked up anew on each call, since a load replaces the scene's objects; a scene has to be
  // open.
  SceneProgression& Progression() const { return *engine->FindFirstActive<SceneProgression>(); }
  // Runs an operation and lets the requested load happen.
  void Then(const std::function<void(SceneProgression&)>& operation) {
    operation(Progression());
    Step();
  }
  void Store(int current, int total, int lastRandom) {
    engine->Prefs().SetInt(SceneProgression::kCurrentSceneKey, current);
    engine->Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, total);
    engine->Prefs().SetInt(SceneProgression::kLastLoadedSceneKey, lastRandom);
  }
  int Current() const { return Pref(SceneProgression::kCurrentSceneKey, 1); }
};

TEST_F(SceneProgressionTest, BootLoadsTheStoredLevelAndCorrectsOneOutsideTheBuild) {
  struct Case {
    const char* what;
    int current, lastRandom, loads;
  };
  // A build of three levels (N = 4).
  const Case cases[] = {
      {"a stored level inside the build", 2, -1, 2},
      {"beyond the build with no random pick: the last level", 9, -1, 3},
      {"at N with a random pick: that pick", 4, 2, 2},
      {"beyond the build with a random pick of 0: the last level", 7, 0, 3},
      {"beyond the build with a random pick beyond it too (a shortened build): the last level", 22, 99, 3},
      {"beyond the build with a random pick at N: the last level", 9, 4, 3},
      {"a damaged 0", 0, -1, 1},
      {"a damaged negative value", -5, 3, 1},
  };
  MakeBuild(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(0);
    // Stored after the boot scene is open and before the operation reads it. The random pick
    // counts only at N or beyond: 4 with pick 2 loads 2, while -5 with pick 3 loads 1. The pick
    // must itself be a level, so 22 with pick 99 falls back to level 3; the stored level is then
    // corrected, the pick and the total are not.
    Store(c.current, 4, c.lastRandom);
    Then([](SceneProgression& p) { p.LoadNextSceneFromFirstScene(); });
    EXPECT_EQ(engine->ActiveSceneIndex(), c.loads);
    EXPECT_EQ(Current(), c.loads);
    EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), 4);
    EXPECT_EQ(Pref(SceneProgression::kLastLoadedSceneKey, -1), c.lastRandom);
  }
}

TEST_F(SceneProgressionTest, NextOnTheLastLevelWithoutTheRandomPickReplaysItAndCountsOn) {
  MakeBuild(3);
  Store(3, 5, -1);
  Open(3);
  Then([](SceneProgression& p) { p.LoadNextScene(false); });
  EXPECT_EQ(engine->ActiveSceneIndex(), 3);
  // Passing level 3 stores 4, which is N, although level 3 is loaded again.
  EXPECT_EQ(Current(), 4);
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), 6);
  EXPECT_EQ(Pref(SceneProgression::kLastLoadedSceneKey, -1), -1);
}

TEST_F(SceneProgressionTest, ASingleLevelBuildAlwaysLoadsItAgain) {
  MakeBuild(1);
  Open(1);
  for (int total = 2; total <= 4; ++total) {
    // With N = 2 there is no index from 2 to N - 1 to pick, so level 1 is loaded and no pick is
    // stored.
    Then([](SceneProgression& p) { p.LoadNextScene(true); });
    EXPECT_EQ(engine->ActiveSceneIndex(), 1);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), total);
    EXPECT_EQ(Pref(SceneProgression::kLastLoadedSceneKey, -1), -1);
  }
}

TEST_F(SceneProgressionTest, TheRandomPickNeverTakesTheFirstLevelAndIsStoredFirst) {
  MakeBuild(4);
  Store(5, 9, -1);
  Open(4);
  std::set<int> picked;
  // Three levels can come up; if each is equally likely, the chance that 60 draws miss one of them
  // is below one in a billion.
  for (int i = 0; i < 60; ++i) {
    Then([](SceneProgression& p) { p.LoadNextScene(true); });
    const int index = engine->ActiveSceneIndex();
    picked.insert(index);
    EXPECT_EQ(Pref(SceneProgression::kLastLoadedSceneKey, -1), index);
    EXPECT_EQ(Current(), 5) << "the stored level stays beyond the build";
  }
  EXPECT_EQ(picked, (std::set<int>{2, 3, 4}));
}

TEST_F(SceneProgressionTest, NextNeverLowersTheStoredLevel) {
  // A level opened out of order (a tester's --scene-index) below the stored progress.
  MakeBuild(4);
  Store(4, 3, -1);
  Open(1);
  // The level after 1 is 2, but the stored 4 is higher, so 4 is kept and loaded.
  Then([](SceneProgression& p) { p.LoadNextScene(true); });
  EXPECT_EQ(engine->ActiveSceneIndex(), 4);
  EXPECT_EQ(Current(), 4);
}

TEST_F(SceneProgressionTest, AReloadPlaysTheStoredLevelAndCountsNothing) {
  MakeBuild(4);
  Store(5, 7, 3);  // playing the random pick 3 after the last level
  Open(3);
  // The stored 5 is N, so the pick 3 is loaded and written over the 5.
  Then([](SceneProgression& p) { p.ReloadScene(); });
  EXPECT_EQ(engine->ActiveSceneIndex(), 3);
  EXPECT_EQ(Current(), 3) << "a reload of a random pick makes it the current level";
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), 7);
  // The report carries the running level number 7, not the build index 3.
  EXPECT_EQ(ReportedLevels("level_fail"), (std::vector<int>{7}));
  // After an update shortened the build, both stored indices beyond it.
  Store(22, 7, 99);
  Then([](SceneProgression& p) { p.ReloadScene(); });
  EXPECT_EQ(engine->ActiveSceneIndex(), 4);
  EXPECT_EQ(Current(), 4);
}

TEST_F(SceneProgressionTest, LevelScenesReportTheirStartAndTheBootSceneDoesNot) {
  MakeBuild(2);
  Open(0);
  // The boot scene has the same content as the levels here, so its content is not what keeps it
  // silent.
  EXPECT_TRUE(ReportedStarts().empty());
  Then([](SceneProgression& p) { p.LoadNextSceneFromFirstScene(); });
  EXPECT_EQ(ReportedStarts(), (std::vector<int>{1}));
  Then([](SceneProgression& p) { p.LoadNextScene(true); });
  EXPECT_EQ(ReportedStarts(), (std::vector<int>{1, 2}));
  EXPECT_EQ(ReportedLevels("level_complete"), (std::vector<int>{1}));
}

TEST_F(SceneProgressionTest, ABuildWithoutLevelsLoadsNothingAndSaysSo) {
  MakeBuild(0);
  Open(0);
  Then([](SceneProgression& p) { p.LoadNextSceneFromFirstScene(); });
  EXPECT_EQ(engine->ActiveSceneIndex(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The build has no level to load"));
}

TEST(SceneProgressionSeconds, ElapsedSecondsAreWholeAndNeverNegative) {
  // The fraction matters: 3600.25 to 3601.249 is 0.999 s and counts as 0, while cutting each end
  // to whole seconds first would give 1.
  const double start = 3600.25;
  struct Case {
    double elapsed;
    int32_t seconds;
  };
  const Case cases[] = {{0, 0}, {0.999, 0}, {59.9, 59}, {60, 60}, {-5, 0}, {3.2e9, 2'147'483'647}};
  for (const Case& c : cases) {
    EXPECT_EQ(SceneProgression::WholeSecondsBetween(start, start + c.elapsed), c.seconds) << c.elapsed << " s";
  }
}

TEST_F(SceneProgressionTest, AFinishReportsTheSecondsOfTheEnginesClockSinceTheLevelStarted) {
  MakeBuild(2);
  Open(1);
  Step(149);  // 2.5 s of frames at 1/60 s, with the frame that opened it
  Then([](SceneProgression& p) { p.ReloadScene(); });
  // The frame stepped by Then belongs to the new run, so 201 frames make the 3.35 s. Had the count
  // not restarted with the reload, the second report would be 5 (2.5 + 3.35 s).
  Step(200);  // 3.35 s
  Then([](SceneProgression& p) { p.LoadNextScene(true); });
  std::vector<int> seconds;
  std::ifstream file(dataDir / EventReporter::kFileName);
  for (std::string line; std::getline(file, line);) {
    auto record = nlohmann::json::parse(line);
    if (record["parameters"].contains("total_seconds"))
      seconds.push_back(record["parameters"]["total_seconds"].get<int>());
  }
  EXPECT_EQ(seconds, (std::vector<int>{2, 3}));
}

TEST_F(SceneProgressionTest, TheLevelNumberStopsAtTheLargestValueInsteadOfTurningNegative) {
  MakeBuild(3);
  // One below the largest 32-bit value: the first finish reaches it and the second leaves it
  // there, while the levels still go on from 1 to 2 to 3.
  Store(1, 2147483646, -1);
  Open(1);
  Then([](SceneProgression& p) { p.LoadNextScene(true); });
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), 2147483647);
  Then([](SceneProgression& p) { p.LoadNextScene(true); });
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), 2147483647);
  EXPECT_EQ(engine->ActiveSceneIndex(), 3);
}

}  // namespace
}  // namespace rf::test
