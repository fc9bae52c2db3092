// The ending: the first win of the last level opens the end screen with the totals
// before NEXT goes on to a random level; it shows once, and never for a replay.
#include "flow/end_screen.h"

#include "flow/level_replay.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "play_fixture.h"

namespace rf::test {
namespace {

class EndScreenTest : public PlayFixture {
 protected:
  EndScreen& End() const { return Get<EndScreen>("End screen"); }
  void TapNext() { Play(Tap(ScreenCentre("Next button")), 2); }
  void ReachTheLastLevel() {
    engine->Prefs().SetInt(SceneProgression::kCurrentSceneKey, kLevels);
    engine->Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, kLevels);
    engine->Prefs().SetInt(MoneySystem::PlayerMoneyPrefsId, 120);
    engine->Prefs().SetInt("Stars_two_cups", 2);
    Boot();
    ASSERT_EQ(engine->ActiveSceneIndex(), kLevels);
  }
};

TEST_F(EndScreenTest, TheFirstWinOfTheLastLevelShowsTheTotalsBeforeGoingOn) {
  ReachTheLastLevel();
  Win();
  const size_t loads = Loads();
  TapNext();
  ASSERT_TRUE(End().IsShown());
  EXPECT_EQ(Loads(), loads) << "NEXT waits behind the end screen";
  EXPECT_EQ(Get<TextLabel>("Levels line").Text(), "5/5 levels");
  EXPECT_EQ(Get<TextLabel>("Stars line").Text(), "10/15 stars") << "the five test levels share one file and its best";
  EXPECT_EQ(Get<TextLabel>("Money line").Text(), "120 money");
  EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), kLevels) << "nothing moved on yet";

  Play(Tap(ScreenCentre("End next button")), 0, [&] { return Loads() > loads; });
  ASSERT_EQ(Loads(), loads + 1);
  Settle();
  EXPECT_GE(engine->ActiveSceneIndex(), 2) << "a random level, as after the last level";
  EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), kSceneCount);
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), kLevels + 1);
}

TEST_F(EndScreenTest, ItShowsOnceAndNeverForAReplay) {
  ReachTheLastLevel();
  Win();
  TapNext();
  ASSERT_TRUE(End().IsShown());
  EXPECT_EQ(Pref(EndScreen::kShownKey, 0), 1);

  // The last level won again as the player's own level: straight on.
  engine->Prefs().SetInt(SceneProgression::kCurrentSceneKey, kLevels);
  Open(kLevels);
  Settle();
  Win();
  size_t loads = Loads();
  PressNext();
  EXPECT_EQ(Loads(), loads + 1);

  // A replay of the last level, before the ending was ever seen: straight on too.
  engine->Prefs().DeleteKey(EndScreen::kShownKey);
  engine->Prefs().SetInt(SceneProgression::kCurrentSceneKey, 3);
  engine->Prefs().SetInt(LevelReplay::kHighestSceneKey, kLevels);
  Open(3);
  Get<SceneProgression>("System").PlayLevel(kLevels);
  Step(2);
  Settle();
  ASSERT_TRUE(Get<SceneProgression>("System").IsReplay());
  Win();
  loads = Loads();
  PressNext();
  EXPECT_EQ(Loads(), loads + 1);
  EXPECT_FALSE(engine->Prefs().HasKey(EndScreen::kShownKey));
}

}  // namespace
}  // namespace rf::test
