// The end of a level: the delays in scaled time, the lose view, the first signal only, the reward and
// the win view with its level line, earn panel and next button.
#include "flow/finish_view.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "kernel/preferences.h"
#include "level_scene.h"

namespace rf::test {
namespace {

// Drives a level from its finish signal to the next scene load and checks what the player sees,
// what is stored and what is reported on the way. Where a test needs stored preferences it writes
// them before opening the level, because the start report and the money balance follow from them
// at that point. It then signals the finish and steps frames until a view shows or a scene loads.
// Loads() is read before the action, so a reload shows as exactly one more. The scene index and
// the reported level number come from separate stored counters and can differ.
class FinishFlowTest : public LevelSceneFixture {
 protected:
  FinishView& WinView() const { return Get<FinishView>("Win"); }
  FinishView& LoseView() const { return Get<FinishView>("Lose"); }
  MoneySystem& Money() const { return *engine->FindFirstActive<MoneySystem>(); }
  // Reads the preference itself, while Money().PlayerMoney() gives the running system's balance;
  // the reward test compares both.
  int StoredMoney() const { return Pref(MoneySystem::PlayerMoneyPrefsId, 0); }
};

// The steps bracket the half second from both sides: 0.4 s is too early, 5 s at time scale 0 add
// nothing, and 0.2 s more make 0.6 s of scaled time. A delay counted in real time would show the
// view during the pause.
TEST_F(FinishFlowTest, TheWinViewWaitsHalfASecondOfScaledTime) {
  // The levels' template sets the short delay; a handler built without one waits 2 s.
  Open();
  EXPECT_FALSE(WinView().IsShown()) << "hidden from injection on";
  Finish(true);
  StepSeconds(0.4f);
  EXPECT_FALSE(WinView().IsShown());
  engine->GetTime().SetTimeScale(0);
  StepSeconds(5);
  EXPECT_FALSE(WinView().IsShown()) << "a paused game holds the delay";
  engine->GetTime().SetTimeScale(1);
  StepSeconds(0.2f);
  EXPECT_TRUE(WinView().IsShown());
  EXPECT_EQ(Get<TextLabel>("Win level").Text(), "Level 1");
}

// Scene 3 is opened while no current level is stored, so the reload must land on scene 1, the
// fallback. That tells a reload of the stored level from one of the open scene. The reload is
// bracketed too: none after 0.7 s, one after 0.9 s.
TEST_F(FinishFlowTest, ALossSaysTryAgainAtOnceAndReloadsTheLevelWithinASecond) {
  Open(3);
  const size_t loads = Loads();
  EXPECT_FALSE(LoseView().IsShown()) << "hidden from injection on";
  Finish(false);
  EXPECT_TRUE(LoseView().IsShown());
  auto labels = Find("Lose view")->GetComponentsInChildren<TextLabel>();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Text(), "TRY AGAIN");
  StepSeconds(0.7f);
  EXPECT_EQ(Loads(), loads);
  EXPECT_FALSE(WinView().IsShown());
  StepSeconds(0.2f);
  ASSERT_EQ(Loads(), loads + 1);
  EXPECT_EQ(engine->ActiveSceneIndex(), 1) << "the stored current level, not the open one";
  EXPECT_EQ(ReportedLevels("level_fail"), (std::vector<int>{1}));
}

TEST_F(FinishFlowTest, OnlyTheFirstSignalOfALevelIsActedOn) {
  Open();
  const size_t loads = Loads();
  Finish(true);
  Finish(false);  // the weight touches a death zone after the finish
  Finish(false);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ignore second time call"));
  // Long enough for a wrongly accepted loss to show itself, since a loss reloads in under a
  // second.
  StepSeconds(3);
  EXPECT_TRUE(WinView().IsShown());
  EXPECT_EQ(Loads(), loads) << "the loss after the win does not reload";
}

TEST_F(FinishFlowTest, AWinPaysItsRewardBeforeTheViewShowsAndRollsItUp) {
  engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, 100);
  Open();
  ASSERT_EQ(Money().PlayerMoney(), 100);
  int balanceWhenShown = -1;
  Finish(true, 25, true);
  // Reads the balance after each frame and stops at the first one with the view up, so the
  // variable ends with the balance of that very frame. The limit of 200 frames makes a view that
  // stays hidden fail at the assertion below instead of looping for ever.
  for (int i = 0; i < 200 && !WinView().IsShown(); ++i) {
    Step();
    balanceWhenShown = StoredMoney();
  }
  ASSERT_TRUE(WinView().IsShown());
  EXPECT_EQ(balanceWhenShown, 125) << "stored before the view was shown";
  EXPECT_EQ(Money().PlayerMoney(), 125);
  EXPECT_TRUE(Shown("Earn panel"));
  TextLabel& earned = Get<TextLabel>("Earn label");
  EXPECT_NE(earned.Text(), "$25") << "counts up from $0";
  // The roll-up runs by frames, not seconds; one frame beyond its length lets the final amount be
  // written.
  Step(FinishView::kCountFrames + 1);
  EXPECT_EQ(earned.Text(), "$25");
}

TEST_F(FinishFlowTest, AWinWithoutPointsKeepsTheBalanceAndTheEarnPanelHidden) {
  engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, 40);
  Open();
  Finish(true);
  StepSeconds(2.1f);
  ASSERT_TRUE(WinView().IsShown());
  EXPECT_FALSE(Shown("Earn panel"));
  EXPECT_EQ(Get<TextLabel>("Earn label").Text(), "$0");
  EXPECT_EQ(StoredMoney(), 40);
}

// The two counters are set apart on purpose: 7 is the level number shown and reported, 2 is the
// scene index. NEXT must advance both, to scene 3 and to level 8, and the completion must still
// carry the 7 of the level just won.
TEST_F(FinishFlowTest, TheNextButtonMovesOnAndTheLevelLineNamesTheLevelWon) {
  engine->Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, 7);
  engine->Prefs().SetInt(SceneProgression::kCurrentSceneKey, 2);
  Open(2);
  EXPECT_EQ(ReportedStarts(), (std::vector<int>{7}));
  Finish(true);
  StepSeconds(2.1f);
  EXPECT_EQ(Get<TextLabel>("Win level").Text(), "Level 7") << "the number the level start reported";
  const size_t loads = Loads();
  Play(Tap(ScreenCentre("Next button")));
  ASSERT_EQ(Loads(), loads + 1);
  EXPECT_EQ(engine->ActiveSceneIndex(), 3);
  EXPECT_EQ(ReportedLevels("level_complete"), (std::vector<int>{7}));
  EXPECT_EQ(ReportedStarts(), (std::vector<int>{7, 8}));
}

// The tap is aimed at the restart button's own place, which can still be looked up by name while
// the view lies over it. A press that got through would reload scene 1 and report a fail; instead
// scene 2 loads and no fail is written.
TEST_F(FinishFlowTest, TheWinViewCoversTheRestartButtonAndATapThereGoesOn) {
  Open();
  Finish(true);
  StepSeconds(0.6f);
  const size_t loads = Loads();
  Play(Tap(ScreenCentre("Restart button")), 2);
  ASSERT_EQ(Loads(), loads + 1);
  EXPECT_EQ(engine->ActiveSceneIndex(), 2) << "the next level, as NEXT goes; the button under the view is not reached";
  EXPECT_TRUE(ReportedLevels("level_fail").empty());
}

TEST_F(FinishFlowTest, TheRestartButtonReportsAFailAndReloadsAtOnce) {
  Open();
  Play(Tap({270, 480}), 20);  // start the level
  const size_t loads = Loads();
  // No frames are added after the release, so the reload has to come within the tap itself, unlike
  // the delayed one after a loss. The finished count must stay at 1, as a restart is no progress.
  Play(Tap(ScreenCentre("Restart button")));
  ASSERT_EQ(Loads(), loads + 1);
  EXPECT_EQ(engine->ActiveSceneIndex(), 1);
  EXPECT_EQ(ReportedLevels("level_fail"), (std::vector<int>{1}));
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), 1);
}

TEST(MoneySystemRules, AddDecrementAndIsPurchasable) {
  // Each row: the stored balance, an operation, its answer and the balance after it.
  struct Case {
    const char* what;
    int32_t stored;
    std::function<bool(MoneySystem&)> operation;
    bool answer;
    int32_t after;
  };
  // The rows sit on the edges of each rule: spending 30 of 30 passes and 31 fails. In the overflow
  // row 2,147,483,600 + 100 would be 53 above the largest int32, so the balance stops there and
  // the call still answers true.
  const Case cases[] = {
      {"add 25", 10, [](MoneySystem& m) { return m.Add(25); }, true, 35},
      {"add 0 changes nothing", 10, [](MoneySystem& m) { return m.Add(0); }, false, 10},
      {"add a negative amount changes nothing", 10, [](MoneySystem& m) { return m.Add(-5); }, false, 10},
      {"decrement exactly the balance", 30, [](MoneySystem& m) { return m.Decrement(30); }, true, 0},
      {"decrement beyond the balance", 30, [](MoneySystem& m) { return m.Decrement(31); }, false, 30},
      {"decrement a negative amount", 30, [](MoneySystem& m) { return m.Decrement(-20); }, false, 30},
      {"purchasable at exactly the balance", 30, [](MoneySystem& m) { return m.IsPurchasable(30); }, true, 30},
      {"not purchasable above it", 30, [](MoneySystem& m) { return m.IsPurchasable(31); }, false, 30},
      {"a sum beyond the range stops at the largest balance", 2'147'483'600, [](MoneySystem& m) { return m.Add(100); },
       true, 2'147'483'647},
      {"a damaged negative balance reads as 0", -50, [](MoneySystem& m) { return m.IsPurchasable(0); }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The process id keeps test processes running at the same time out of each other's folder.
    // Clearing it first stops one row's stored balance from reaching the next.
    const auto folder = std::filesystem::temp_directory_path() / ("ropefall-money-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    EngineOptions options;
    options.dataDir = folder.string();
    Engine engine(options);
    RegisterAppClasses(engine.Registry());
    // Must come before the scene is loaded, so that the money system starts with this value as its
    // stored balance.
    engine.Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, c.stored);
    LevelLoader(engine).LoadSceneJson(
        "money.json", nlohmann::json::parse(R"({"objects": [{"template": "assets/templates/system.json"}]})"));
    MoneySystem& money = *engine.FindFirstActive<MoneySystem>();
    EXPECT_EQ(c.operation(money), c.answer);
    EXPECT_EQ(money.PlayerMoney(), c.after);
    // Compares with the balance as read, not as stored. For the row with -50 that is 0 before and
    // 0 after, so nothing changed and the store must still hold -50; for 10 plus 25 it is 35
    // against 10, so the store must hold 35.
    const bool changed = c.after != std::max(c.stored, 0);
    EXPECT_EQ(engine.Prefs().GetInt(MoneySystem::PlayerMoneyPrefsId, 0), changed ? c.after : c.stored)
        << "the store changes only with the balance";
    engine.Prefs().Flush();  // its last write lands before the folder goes
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace rf::test
