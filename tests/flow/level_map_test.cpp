// The level map and replays: locks that follow the farthest level reached, replays that
// leave the stored progress alone and report themselves, NEXT after a replay, the tiles
// of the shipped build scrolled by drag, and the chapters' headings.
#include "flow/level_map.h"

#include <filesystem>

#include "flow/chapter_gate.h"
#include "flow/chapters.h"
#include "flow/level_replay.h"
#include "flow/scene_progression.h"
#include "kernel/ui/button.h"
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
  // A press at `from`, moved by `dy` over three frames, released there.
  void Drag(Vector2 from, float dy) {
    const std::string x = Num(from.x);
    Play("1 press " + x + " " + Num(from.y) + "\n2 move " + x + " " + Num(from.y + dy / 2) + "\n3 move " + x + " " +
             Num(from.y + dy) + "\n4 release " + x + " " + Num(from.y + dy) + "\n",
         2);
  }
  // A build of that many copies of the test level, each a file of its own ("lv_07" is
  // build index 7), so that every level keeps stars of its own.
  void UseBuildOf(int levels) {
    std::string list = R"({"scenes": ["assets/scenes/boot.json")";
    for (int i = 1; i <= levels; ++i) {
      const auto path = dataDir / fmt::format("lv_{:02}.json", i);
      std::filesystem::copy_file(engine->AssetPath("tests/flow/levels/two_cups.json"), path,
                                 std::filesystem::copy_options::overwrite_existing);
      list += ", \"" + path.string() + "\"";
    }
    engine->LoadBuildList(WriteFile("build.json", list + "]}"));
  }
  UiBox Bounds(const SceneObject& object) const { return object.GetComponent<UiRect>()->ScreenBounds(); }
  UiBox TileBounds(int buildIndex) const { return Bounds(Map().TileButton(buildIndex)->GetObject()); }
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
      SceneObject* lock = nullptr;
      for (Transform* child : Map().TileButton(i)->GetTransform().Children()) {
        if (child->GetObject().Name() == "Lock") lock = &child->GetObject();
      }
      ASSERT_NE(lock, nullptr);
      EXPECT_EQ(lock->ActiveInHierarchy(), i > c.unlocked) << "tile " << i << "'s padlock";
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
  // Stars kept for the third level, which lies below the farthest level reached.
  engine->Prefs().SetInt("Stars_" + std::filesystem::path(engine->BuildList()[3]).stem().string(), 2);
  Open(12);
  Map().Open();
  EXPECT_EQ(Map().Totals(), fmt::format("11/{} levels, 2/{} stars", levels, 3 * levels));
  ASSERT_GT(Map().MaxScroll(), 0) << "the tiles do not fit";
  const float scroll = Map().Scroll();

  // A drag that starts and ends on tiles scrolls and plays nothing.
  const size_t loads = Loads();
  Drag(ScreenCentre("Tile 13"), 120);
  EXPECT_FLOAT_EQ(Map().Scroll(), std::min(Map().MaxScroll(), scroll + 120));
  EXPECT_EQ(Loads(), loads);
  EXPECT_TRUE(Map().IsOpen());

  // BACK closes it; the level waits at its start menu.
  Play(Tap(ScreenCentre("Back button")), 2);
  EXPECT_FALSE(Map().IsOpen());
  EXPECT_EQ(Loads(), loads);
}

TEST_F(LevelMapTest, EveryChapterHasAHeadingAboveItsLevelsWithItsStars) {
  struct Case {
    int levels, highest;
    std::vector<std::string> counts;  // by chapter
    std::vector<bool> unlocked;
  };
  // Levels 1 and 20 close chapter 1's count, 21 and 40 chapter 2's, where the build has them.
  const std::pair<const char*, int> kStars[] = {
      {"Stars_lv_01", 3}, {"Stars_lv_20", 2}, {"Stars_lv_21", 1}, {"Stars_lv_40", 3}};
  const Case cases[] = {
      {5, 5, {"3/15"}, {true}},
      {20, 20, {"5/60"}, {true}},
      {21, 20, {"5/60", "1/3"}, {true, false}},
      {26, 21, {"5/60", "1/18"}, {true, true}},
      {26, 12, {"5/60", "1/18"}, {true, false}},
      {40, 33, {"5/60", "4/60"}, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} levels, level {} reached", c.levels, c.highest));
    UseBuildOf(c.levels);
    for (const auto& [key, stars] : kStars) engine->Prefs().SetInt(key, stars);
    Store({c.highest, c.highest, -1}, c.highest);
    Open(1);
    Map().Open();
    const int chapters = static_cast<int>(c.counts.size());
    ASSERT_EQ(Chapters::Count(c.levels), chapters);
    EXPECT_EQ(Map().Heading(chapters + 1), nullptr);
    for (int chapter = 1; chapter <= chapters; ++chapter) {
      SCOPED_TRACE(fmt::format("chapter {}", chapter));
      SceneObject* heading = Map().Heading(chapter);
      ASSERT_NE(heading, nullptr);
      const std::string name = fmt::format("Chapter {}", chapter);
      EXPECT_EQ(Get<TextLabel>(name + " title").Text(), fmt::format("CHAPTER {}", chapter));
      EXPECT_EQ(Get<TextLabel>(name + " stars").Text(), c.counts[static_cast<size_t>(chapter - 1)]);
      EXPECT_EQ(Map().IsChapterUnlocked(chapter), c.unlocked[static_cast<size_t>(chapter - 1)]);

      // The heading spans the grid, right above the chapter's first row, which starts
      // at the left; the previous chapter's rows all end above it.
      const int first = Chapters::FirstLevel(chapter), last = Chapters::LastLevel(chapter, c.levels);
      const UiBox box = Bounds(*heading);
      EXPECT_FLOAT_EQ(box.min.x, TileBounds(1).min.x);
      EXPECT_FLOAT_EQ(box.max.x, TileBounds(std::min(c.levels, LevelMap::kColumns)).max.x);
      EXPECT_FLOAT_EQ(TileBounds(first).min.x, TileBounds(1).min.x);
      for (int i = first; i <= last; ++i) EXPECT_LE(TileBounds(i).max.y, box.min.y) << "tile " << i;
      if (chapter > 1) {
        EXPECT_GE(TileBounds(first - 1).min.y, box.max.y + LevelMap::kChapterGap);
      }
      EXPECT_FLOAT_EQ(box.min.y - TileBounds(first).max.y, 0) << "a gap between the heading and its tiles";
    }
    const UiBox content = Get<UiRect>("Map tiles").ScreenBounds();
    EXPECT_FLOAT_EQ(Bounds(*Map().Heading(1)).max.y, content.max.y);
    EXPECT_FLOAT_EQ(TileBounds(c.levels).min.y, content.min.y) << "the content ends at the last row";
  }
}

TEST_F(LevelMapTest, ALevelOfTheSecondChapterIsPlayedFromItsTileOnceScrolledTo) {
  UseBuildOf(40);
  Store({33, 33, -1}, 33);
  Boot();
  ASSERT_EQ(engine->ActiveSceneIndex(), 33);
  Play(Tap(ScreenCentre("Levels button")), 20);
  ASSERT_TRUE(Map().IsOpen());
  const UiBox view = Get<UiRect>("Map viewport").ScreenBounds();
  EXPECT_TRUE(view.Contains(TileBounds(33).Center())) << "the map opens at the player's level";

  // Down to the heading: it and the first row of the chapter come into view.
  Drag(view.Center(), -200);
  ASSERT_TRUE(Map().Heading(2)->ActiveInHierarchy());
  const UiBox heading = Bounds(*Map().Heading(2));
  EXPECT_GE(heading.min.y, view.min.y);
  EXPECT_LE(heading.max.y, view.max.y);
  ASSERT_TRUE(Map().TileButton(22)->GetObject().ActiveInHierarchy());
  ASSERT_TRUE(view.Contains(TileBounds(22).Center()));

  // A tap on the heading plays nothing; one on the tile plays that level.
  const size_t loads = Loads();
  Play(Tap(heading.Center()), 2);
  EXPECT_EQ(Loads(), loads);
  EXPECT_TRUE(Map().IsOpen());
  EXPECT_TRUE(Shown("Start view")) << "the tap reached the level under the map";
  Play(Tap(TileBounds(22).Center()), 0, [&] { return Loads() > loads; });
  ASSERT_EQ(Loads(), loads + 1);
  EXPECT_EQ(engine->ActiveSceneIndex(), 22);
  EXPECT_TRUE(LevelReplay(*engine).IsReplay());
}

TEST_F(LevelMapTest, TheMapOpensAtThePlayersChapterWithItsHeadingAndTheLevelInView) {
  UseBuildOf(40);
  for (int current : {1, 5, 20, 21, 33, 40}) {
    SCOPED_TRACE(fmt::format("the player on level {}", current));
    Store({current, current, -1}, current);
    Open(1);
    Map().Open();
    const UiBox view = Get<UiRect>("Map viewport").ScreenBounds();
    const auto inView = [&](const UiBox& box) {
      return box.min.y >= view.min.y - 0.01f && box.max.y <= view.max.y + 0.01f;
    };
    EXPECT_TRUE(inView(Bounds(*Map().Heading(Chapters::Of(current))))) << "the chapter's heading";
    EXPECT_TRUE(inView(TileBounds(current))) << "the player's tile";
  }
}

}  // namespace
}  // namespace rf::test

namespace rf::test {
namespace {

// Chapter 3 asks for 60 stars from the forty levels before it.
class ChapterGateTest : public LevelMapTest {
 protected:
  // Three stars in each of the first `full` levels, and `extra` more in the next.
  void GiveStars(int full, int extra = 0) {
    for (int i = 1; i <= full; ++i) engine->Prefs().SetInt(fmt::format("Stars_lv_{:02}", i), 3);
    if (extra > 0) engine->Prefs().SetInt(fmt::format("Stars_lv_{:02}", full + 1), extra);
  }
};

TEST_F(ChapterGateTest, TheThirdChapterOpensWithHalfTheStarsOfTheChaptersBefore) {
  EXPECT_EQ(ChapterGate::Needed(1), 0);
  EXPECT_EQ(ChapterGate::Needed(2), 0);
  EXPECT_EQ(ChapterGate::Needed(3), 60);
  const struct {
    int full, extra;
    bool open;
  } cases[] = {{0, 0, false}, {19, 2, false}, {20, 0, true}};  // stars are never taken back
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} stars", c.full * 3 + c.extra));
    UseBuildOf(41);
    GiveStars(c.full, c.extra);
    Store({41, 41, -1}, 41);
    Open(1);
    Map().Open();
    EXPECT_EQ(Map().IsChapterUnlocked(3), c.open);
    EXPECT_EQ(Map().TileButton(41)->Interactable(), c.open);
    EXPECT_TRUE(Map().TileButton(40)->Interactable());
    EXPECT_EQ(Get<TextLabel>("Chapter 3 stars").Text(), c.open ? "0/3" : "COLLECT 60");
  }
}

TEST_F(ChapterGateTest, PastTheLastLevelBeforeAClosedChapterTheMapOpensOnAnEarlierLevelToEarnStars) {
  UseBuildOf(41);
  GiveStars(1);  // level 2 is the first that lacks a star
  Store({40, 40, -1}, 40);
  Boot();
  ASSERT_EQ(engine->ActiveSceneIndex(), 40);
  Win();
  PressNext();
  EXPECT_EQ(engine->ActiveSceneIndex(), 2);
  EXPECT_TRUE(LevelReplay(*engine).IsReplay());
  EXPECT_EQ(Pref(SceneProgression::kCurrentSceneKey, 1), 41) << "the progress is kept";
  EXPECT_TRUE(Map().IsOpen());
  EXPECT_FALSE(Map().IsChapterUnlocked(3));

  // The boot scene sends the player the same way; with the stars the chapter opens.
  Boot();
  EXPECT_EQ(engine->ActiveSceneIndex(), 2);
  GiveStars(20);
  Boot();
  EXPECT_EQ(engine->ActiveSceneIndex(), 41);
  EXPECT_FALSE(LevelReplay(*engine).IsReplay());
}

}  // namespace
}  // namespace rf::test
