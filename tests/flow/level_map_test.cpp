// The level map and replays: locks that follow the farthest level reached, replays that
// leave the stored progress alone and report themselves, NEXT after a replay, and the
// tiles of the shipped build scrolled by drag.
#include "flow/level_map.h"
#include "flow/level_replay.h"
#include "flow/scene_progression.h"
#include "platform/ui/button.h"
#include "play_fixture.h"

namespace rf::test {
namespace {

class LevelMapTest : public PlayFixture {
 protected:
  struct Progress {
    int current, total, lastLoaded;
  };
  void Store(Progress p, int highest) {
    engine->Prefs().SetInt(SceneProgression::kCurrentSceneKey, p.current);
    engine->Prefs().SetInt(SceneProgression::kTotalFinishedScenesKey, p.total);
    engine->Prefs().SetInt(SceneProgression::kLastLoadedSceneKey, p.lastLoaded);
    if (highest > 0) engine->Prefs().SetInt(LevelReplay::kHighestSceneKey, highest);
  }
  Progress Stored() const {
    return {Pref(SceneProgression::kCurrentSceneKey, 1), Pref(SceneProgression::kTotalFinishedScenesKey, 1),
            Pref(SceneProgression::kLastLoadedSceneKey, -1)};
  }
  static void ExpectSame(Progress a, Progress b) {
    EXPECT_EQ(a.current, b.current);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.lastLoaded, b.lastLoaded);
  }
  LevelMap& Map() const { return Get<LevelMap>("Level map"); }
  // From the start menu: LEVELS, then the tile.
  void PlayFromMap(int buildIndex) {
    Play(Tap(ScreenCentre("Levels button")), 20);
    ASSERT_TRUE(Map().IsOpen());
    ASSERT_TRUE(Shown("Start view")) << "the tap on LEVELS does not start the level";
    const size_t loads = Loads();
    Play(Tap(ScreenCentre("Tile " + std::to_string(buildIndex))), 0, [&] { return Loads() > loads; });
    ASSERT_EQ(Loads(), loads + 1) << "the tile loaded no scene";
    Settle();
  }
  // The parameters of every event-analytics record of that name.
  std::vector<nlohmann::json> Reported(const std::string& event) const {
    std::vector<nlohmann::json> out;
    std::ifstream file(dataDir / EventReporter::kFileName);
    for (std::string line; std::getline(file, line);) {
      auto record = nlohmann::json::parse(line);
      if (record.value("event", "") == event) out.push_back(record["parameters"]);
    }
    return out;
  }
};

TEST_F(LevelMapTest, AReplayLeavesTheProgressAsItWasAndReportsItself) {
  Store({4, 9, -1}, 4);
  Boot();
  ASSERT_EQ(engine->ActiveSceneIndex(), 4);
  const Progress before = Stored();

  PlayFromMap(2);
  EXPECT_EQ(engine->ActiveSceneIndex(), 2);
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_EQ(Get<TextLabel>("Level label").Text(), "LEVEL 2") << "a replay shows its own number";
  ExpectSame(Stored(), before);
  EXPECT_EQ(Reported("level_start").back(), (nlohmann::json{{"level_number", 2}, {"replay", true}}));

  Lose();  // a lost replay plays the replay again
  EXPECT_EQ(engine->ActiveSceneIndex(), 2);
  EXPECT_EQ(Reported("level_fail").back()["replay"], true);
  ExpectSame(Stored(), before);

  Win();
  EXPECT_EQ(Get<TextLabel>("Win level").Text(), "Level 2");
  PressNext();  // the next unlocked level, again a replay
  EXPECT_EQ(engine->ActiveSceneIndex(), 3);
  EXPECT_EQ(Reported("level_complete").back()["level_number"], 2);
  EXPECT_EQ(Reported("level_complete").back()["replay"], true);
  ExpectSame(Stored(), before);

  PressRestart();
  EXPECT_EQ(engine->ActiveSceneIndex(), 3) << "restart plays the replay again";
  ExpectSame(Stored(), before);

  Win();
  PressNext();  // level 4 is the player's own: played as usual
  EXPECT_EQ(engine->ActiveSceneIndex(), 4);
  EXPECT_EQ(Get<TextLabel>("Level label").Text(), "LEVEL 9");
  EXPECT_FALSE(Reported("level_start").back().contains("replay"));
  ExpectSame(Stored(), before);

  Win();
  PressNext();
  EXPECT_EQ(engine->ActiveSceneIndex(), 5);
  ExpectSame(Stored(), {5, 10, -1});
  EXPECT_EQ(Pref(LevelReplay::kHighestSceneKey, 0), 5);
}

TEST_F(LevelMapTest, TheTilesUnlockUpToTheFarthestLevelReached) {
  struct Case {
    const char* what;
    Progress progress;
    int highest;  // 0: none stored
    int current;  // the tile of the player's own level
    int unlocked;
  };
  const Case cases[] = {
      {"a fresh install", {1, 1, -1}, 0, 1, 1},
      {"at level 3", {3, 3, -1}, 3, 3, 3},
      {"a progress kept before the map existed", {4, 4, -1}, 0, 4, 4},
      {"every level passed, on a random pick", {kSceneCount, 9, 3}, 5, 3, 5},
      {"a random pick lost: back in build order", {2, 9, 2}, 5, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine->Prefs().DeleteKey(LevelReplay::kHighestSceneKey);
    Store(c.progress, c.highest);
    Open(1);
    Map().Open();
    for (int i = 1; i <= kLevels; ++i) {
      ASSERT_NE(Map().TileButton(i), nullptr);
      EXPECT_EQ(Map().TileButton(i)->Interactable(), i <= c.unlocked) << "tile " << i;
    }
    EXPECT_EQ(LevelReplay(*engine).CurrentLevel(), c.current);
  }
  // A locked level is refused.
  Store({2, 2, -1}, 2);
  Open(1);
  const size_t loads = Loads();
  Get<SceneProgression>("System").PlayLevel(4);
  Step(2);
  EXPECT_EQ(Loads(), loads);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Level 4 is locked"));
}

TEST_F(LevelMapTest, NextAfterTheFarthestLevelGoesToThePlayersOwnLevel) {
  Store({2, 9, 2}, 5);  // every level was passed; a random pick was lost and is current
  Boot();
  ASSERT_EQ(engine->ActiveSceneIndex(), 2);
  const Progress before = Stored();
  PlayFromMap(5);
  Win();
  PressNext();
  EXPECT_EQ(engine->ActiveSceneIndex(), 2);
  ExpectSame(Stored(), before);
}

TEST_F(LevelMapTest, TheShippedBuildsTilesScrollByDragAndADragPlaysNothing) {
  engine->LoadBuildList("assets/build.json");
  const int levels = engine->SceneCount() - 1;
  Store({12, 12, -1}, 12);
  engine->Prefs().SetInt("Stars_level_03", 2);
  Open(12);
  Map().Open();
  EXPECT_EQ(Map().Totals(), fmt::format("11/{} levels, 2/{} stars", levels, 3 * levels));
  ASSERT_GT(Map().MaxScroll(), 0) << "the tiles do not fit";
  const float scroll = Map().Scroll();

  // A drag that starts and ends on tiles scrolls and plays nothing.
  const size_t loads = Loads();
  const Vector2 from = ScreenCentre("Tile 13");
  Play("1 press " + Num(from.x) + " " + Num(from.y) + "\n2 move " + Num(from.x) + " " + Num(from.y + 60) + "\n3 move " +
       Num(from.x) + " " + Num(from.y + 120) + "\n4 release " + Num(from.x) + " " + Num(from.y + 120) + "\n", 2);
  EXPECT_FLOAT_EQ(Map().Scroll(), std::min(Map().MaxScroll(), scroll + 120));
  EXPECT_EQ(Loads(), loads);
  EXPECT_TRUE(Map().IsOpen());

  // BACK closes it; the level waits at its start menu.
  Play(Tap(ScreenCentre("Back button")), 2);
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_EQ(Loads(), loads);
}

}  // namespace
}  // namespace rf::test
