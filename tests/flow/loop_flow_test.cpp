// The loop without waiting: the win view comes soon after the weight rests in the cup and
// a tap anywhere on it goes on; a level played again (a loss, the restart button, a
// hint) shows no start menu and waits, held, for the player's first press, which cuts;
// the next level is unlocked at the win itself; a scene file outside the build is
// reloaded as itself and a level started by index is labelled as itself.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless_runner.h"
#include "flow/finish_view.h"
#include "flow/level_replay.h"
#include "flow/scene_progression.h"
#include "gameplay/weight.h"
#include "kernel/engine.h"
#include "kernel/ui/text_label.h"
#include "play_fixture.h"

namespace rf::test {
namespace {

class LoopFlowTest : public PlayFixture {
 protected:
  bool Held() const { return engine->SimulationHeld(); }
  Vector3 WeightAt() const { return Find("Left weight")->GetTransform().Position(); }
  // One swipe over the winning (left) rope, with no tap before it.
  void SwipeLeftRope() { Play(Swipe(ScreenOf({-2, 3, 0}))); }

  enum class Again { Loss, Restart, Hint };
  // Plays the open level again the way named, from its start.
  void PlayAgain(Again again) {
    if (again == Again::Loss) {
      Lose();
      return;
    }
    Play(Tap({270, 480}), 20);
    if (again == Again::Restart) {
      PressRestart();
      return;
    }
    const size_t loads = Loads();
    Play(Tap(ScreenCentre("Hint button")), 0, [&] { return Loads() > loads; });
    ASSERT_EQ(Loads(), loads + 1) << "the hint reloaded nothing";
    Settle();
  }
};

// Frames of a headless play of a level's shipped solution: where the target weight last
// came to rest (its position no longer changing) and when the win view showed.
struct WinTimes {
  long rest = -1;
  long view = -1;
};

WinTimes PlaySolution(int buildIndex) {
  HeadlessOptions options;
  options.sceneIndex = buildIndex;
  const auto name = [&] {
    std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/build.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto scenes = nlohmann::json::parse(text.str()).at("scenes");
    return std::filesystem::path(scenes.at(static_cast<size_t>(buildIndex)).get<std::string>()).stem().string();
  }();
  options.inputPath = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + name + ".input";
  options.frames = 1200;
  WinTimes times;
  Vector3 last{1e9f, 0, 0};
  RunHeadless(options, [&](Engine& engine, long frame, const RunSummary&) {
    if (times.view >= 0) return;
    for (Weight* weight : engine.FindActive<Weight>()) {
      if (!weight->IsTargetWeight()) continue;
      const Vector3 at = weight->GetTransform().Position();
      if (glm::distance(at, last) > 1e-3f) times.rest = frame;
      last = at;
    }
    for (FinishView* view : engine.FindActive<FinishView>()) {
      if (view->GetObject().Name() == "Win" && view->IsShown()) times.view = frame;
    }
  });
  return times;
}

TEST(WinViewTiming, TheWinViewShowsWithinThreeQuartersOfASecondOfTheWeightsRest) {
  // The first level of each of the first two chapters, whichever levels sit there.
  for (int index : {1, 21}) {
    SCOPED_TRACE("build index " + std::to_string(index));
    const WinTimes t = PlaySolution(index);
    ASSERT_GE(t.view, 0) << "no win view";
    ASSERT_GE(t.rest, 0);
    EXPECT_LE(t.view - t.rest, 45) << "rest at frame " << t.rest << ", view at " << t.view;
  }
}

TEST_F(LoopFlowTest, ATapAnywhereOnTheWinViewGoesOnAsNextDoes) {
  struct Case {
    const char* what;
    Vector2 at;
  };
  const Case cases[] = {
      {"a corner", {20, 20}},
      {"the card's title", {270, 690}},
      {"the top of the screen", {270, 940}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(1);
    Settle();
    Win();
    const size_t loads = Loads();
    const int32_t total = Pref(SceneProgression::kTotalFinishedScenesKey, 1);
    Play(Tap(c.at), 2, [&] { return Loads() > loads; });
    ASSERT_EQ(Loads(), loads + 1);
    EXPECT_EQ(engine->ActiveSceneIndex(), 2);
    EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), total + 1) << "moved on once";
  }
}

TEST_F(LoopFlowTest, ALevelPlayedAgainWaitsHeldWithoutTheMenuAndTheFirstSwipeStartsAndCuts) {
  const std::pair<const char*, Again> cases[] = {
      {"a loss", Again::Loss}, {"the restart button", Again::Restart}, {"a hint", Again::Hint}};
  for (const auto& [what, again] : cases) {
    SCOPED_TRACE(what);
    Open(1);
    Settle();
    EXPECT_TRUE(Shown("Start view")) << "a first visit keeps the start menu";
    EXPECT_FALSE(Shown("Retry prompt"));
    PlayAgain(again);
    ASSERT_EQ(engine->ActiveSceneIndex(), 1);
    EXPECT_FALSE(Shown("Start view"));
    const Vector3 before = WeightAt();
    Step(120);
    EXPECT_TRUE(Held()) << "nothing moves before the first press";
    EXPECT_EQ(WeightAt(), before);
    EXPECT_TRUE(Shown("Retry prompt")) << "the held level says that a touch plays it";
    const TextLabel* caption = Find("Retry prompt")->GetComponentInChildren<TextLabel>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "TOUCH TO PLAY");
    SwipeLeftRope();
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Shown("Retry prompt")) << "gone with the first press";
    ASSERT_TRUE(StepUntil([&] { return summary->SceneOutcome() == "win"; }, 400)) << "the first swipe did not cut";
  }
}

TEST_F(LoopFlowTest, APressOnTheInterfaceDoesNotStartALevelPlayedAgain) {
  Open(1);
  Settle();
  Lose();
  const size_t loads = Loads();
  Play(Tap(ScreenCentre("Restart button")), 0, [&] { return Loads() > loads; });
  ASSERT_EQ(Loads(), loads + 1) << "the restart button still restarts";
  Settle();
  EXPECT_TRUE(Held());
  EXPECT_FALSE(Shown("Start view"));
}

TEST_F(LoopFlowTest, TheNextLevelIsUnlockedAtTheWinAndARunEndedOnTheWinViewKeepsIt) {
  Boot();
  EXPECT_EQ(Pref(LevelReplay::kHighestSceneKey, 0), 1);
  Cut(-2);
  ASSERT_TRUE(StepUntil([&] { return summary->SceneOutcome() == "win"; }, 400));
  EXPECT_EQ(Pref(LevelReplay::kHighestSceneKey, 0), 2) << "at the win, before the win view";
  EXPECT_FALSE(Get<FinishView>("Win").IsShown());
  engine->Prefs().Flush();
  MakeEngine();  // the run ends here, on the win
  EXPECT_EQ(Pref(LevelReplay::kHighestSceneKey, 0), 2);
  EXPECT_TRUE(LevelReplay(*engine).IsUnlocked(2));
  EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), 1) << "NEXT moves the current level, not the win";
}

TEST_F(LoopFlowTest, TheNextLevelAfterAWinShowsItsStartMenu) {
  Open(1);
  Settle();
  Win();
  PressNext();
  EXPECT_TRUE(Shown("Start view"));
  EXPECT_TRUE(Held());
}

TEST_F(LoopFlowTest, ALostSceneFileOutsideTheBuildIsReloadedItself) {
  const std::string path = "tests/flow/levels/two_cups.json";
  engine->LoadScenePathNow(path, -1);
  Step();
  Settle();
  Lose();
  ASSERT_GE(Loads(), 2u);
  EXPECT_EQ(summary->History().back().path, path);
  EXPECT_EQ(engine->ActiveSceneIndex(), -1) << "not a level of the build";
  EXPECT_FALSE(Shown("Start view")) << "played again at once";
}

TEST(SceneIndexStart, ALevelStartedByIndexIsLabelledAsItself) {
  struct Case {
    const char* what;
    int storedCurrent;  // 0: a fresh data folder
  };
  const Case cases[] = {{"a fresh data folder", 0}, {"progress stored at level 3", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("ropefall-scene-index-" + std::to_string(::getpid()) + "-" + std::to_string(c.storedCurrent));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (c.storedCurrent > 0) {
      EngineOptions engineOptions;
      engineOptions.dataDir = dir.string();
      Engine stored(engineOptions);
      stored.Prefs().SetInt(SceneProgression::kCurrentSceneKey, c.storedCurrent);
      stored.Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, c.storedCurrent);
    }
    HeadlessOptions options;
    options.sceneIndex = 5;
    options.dataDir = dir.string();
    options.frames = 3;
    std::string label;
    RunHeadless(options, [&](Engine& engine, long, const RunSummary&) {
      for (TextLabel* text : engine.FindActive<TextLabel>()) {
        if (text->GetObject().Name() == "Level label") label = text->Text();
      }
    });
    EXPECT_EQ(label, "LEVEL 5");
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace rf::test
