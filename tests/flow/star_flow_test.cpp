// The stars of a level around its finish: the count a win keeps (never lowered), the
// reward paid once per win, the counter at the top and the win view's stars.
#include "flow/finish_view.h"
#include "flow/level_stars.h"
#include "flow/money_system.h"
#include "flow/star_counter.h"
#include "flow/star_reward.h"
#include "flow/win_stars_view.h"
#include "kernel/preferences.h"
#include "level_scene.h"

namespace rf::test {
namespace {

constexpr const char* kStarryCup = "tests/flow/levels/starry_cup.json";

class StarFlowTest : public LevelSceneFixture {
 protected:
  // The starry cup: cutting its rope drops the weight through two of its three stars.
  void OpenStarry() {
    engine->LoadScenePathNow(kStarryCup, 1);
    Step(60);
  }
  void CutAndWaitForTheWinView() {
    Play(Tap({270, 480}), 20);
    Play(Swipe(ScreenOf({-2, 3, 0})));
    ASSERT_TRUE(StepUntil([&] { return Get<FinishView>("Win").IsShown(); }, 400))
        << "no win view; the scene's outcome is \"" << summary->SceneOutcome() << "\"";
  }
  void Collect(int stars) {
    for (int i = 0; i < stars; ++i) Bus().Fire(StarCollected{});
  }
  LevelStars& Stars() const { return *engine->FindFirstActive<LevelStars>(); }
  int StoredMoney() const { return Pref(MoneySystem::PlayerMoneyPrefsId, 0); }
  int Best() const { return LevelStars::Best(engine->Prefs(), kStarryCup); }
};

TEST_F(StarFlowTest, AWinThroughTwoStarsPaysTwentyAndShowsThemOneAfterAnother) {
  engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, 5);
  OpenStarry();
  CutAndWaitForTheWinView();
  EXPECT_EQ(Stars().Result(), 2);
  EXPECT_EQ(summary->History().back().tallies.at("stars"), 2);
  EXPECT_EQ(Get<StarCounter>("Star counter").Filled(), 2) << "both flew to the counter";
  EXPECT_EQ(StoredMoney(), 25);
  EXPECT_EQ(Pref("Stars_starry_cup", -1), 2);

  // The win view's stars fill one after another, and its earn line names the reward.
  WinStarsView& view = Get<WinStarsView>("Win stars");
  std::vector<int> filled;
  for (int i = 0; i < 90; ++i) {
    if (filled.empty() || filled.back() != view.Shown()) filled.push_back(view.Shown());
    Step();
  }
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(Shown("Star earn panel"));
  EXPECT_EQ(Get<TextLabel>("Star earn label").Text(), "+20");
  EXPECT_FALSE(Shown("Earn panel")) << "the finish signal's own earn panel stays hidden";
}

TEST_F(StarFlowTest, TheRewardIsPaidOncePerWinAndNeverForALoss) {
  struct Case {
    const char* what;
    std::vector<bool> signals;  // the level's finish signals, in order
    int stars;
    int paid;
  };
  const Case cases[] = {
      {"a win with three stars", {true}, 3, 30},
      {"a win heard twice", {true, true}, 2, 20},
      {"a win, then a death zone", {true, false}, 1, 10},
      {"a loss, then a win", {false, true}, 3, 0},
      {"a win without stars", {true}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, 100);
    OpenStarry();
    Collect(c.stars);
    for (bool win : c.signals) Finish(win);
    EXPECT_EQ(Get<StarReward>("Level UI").Paid(), c.paid);
    EXPECT_EQ(StoredMoney(), 100 + c.paid);
  }
}

TEST_F(StarFlowTest, TheBestCountOfALevelIsKeptAndNeverLowered) {
  struct Case {
    bool win;
    int stars;
    int best;  // stored afterwards; -1 for none
  };
  const Case plays[] = {{false, 3, -1}, {true, 1, 1}, {true, 0, 1}, {true, 3, 3}, {false, 3, 3}, {true, 2, 3}};
  for (const Case& play : plays) {
    OpenStarry();
    Collect(play.stars);
    Finish(play.win);
    EXPECT_EQ(Pref("Stars_starry_cup", -1), play.best) << (play.win ? "win" : "loss") << " with " << play.stars;
  }
  EXPECT_EQ(Best(), 3);
  EXPECT_TRUE(LevelStars::EverWon(engine->Prefs(), "some/folder/starry_cup.json")) << "keyed by the file's name";
  EXPECT_FALSE(LevelStars::EverWon(engine->Prefs(), "tests/flow/levels/two_cups.json"));
}

TEST_F(StarFlowTest, StarsAfterTheEndOrBeyondThreeDoNotCount) {
  OpenStarry();
  Collect(5);
  EXPECT_EQ(Stars().Collected(), LevelStars::kStarsPerLevel);
  OpenStarry();
  Collect(1);
  Finish(false);
  Collect(2);  // a weight that still falls after the loss
  EXPECT_EQ(Stars().Collected(), 1);
  EXPECT_EQ(summary->History().back().tallies.at("stars"), 1);
}

}  // namespace
}  // namespace rf::test
