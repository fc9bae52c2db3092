// The start menu's DAILY button plays today's level from the pack or from the data
// folder, has it made when neither holds it, and a won daily keeps its stars for the day
// without counting as one of the player's levels.
#include <chrono>
#include <fstream>
#include <sstream>

#include "flow/daily/daily_launcher.h"
#include "flow/daily/daily_maker.h"
#include "flow/level_stars.h"
#include "flow/play_fixture.h"
#include "flow/scene_progression.h"

namespace rf::test {
namespace {

using namespace std::chrono_literals;

// A maker the test answers for: it records what it was asked and reports what it is told.
class FakeMaker : public DailyMaker {
 public:
  struct Log {
    std::vector<std::string> asked;  // "DATE FOLDER"
    DailyMade next;                  // told at the next Poll, then Idle
  };
  explicit FakeMaker(std::shared_ptr<Log> log) : _log(std::move(log)) {}
  void Make(const DailyDate& day, const std::string& folder) override {
    _log->asked.push_back(day.Text() + " " + folder);
    _log->next.state = DailyMade::State::Working;
  }
  DailyMade Poll() override {
    const DailyMade made = _log->next;
    if (made.state != DailyMade::State::Working) _log->next = {};
    return made;
  }

 private:
  std::shared_ptr<Log> _log;
};

class DailyFlowTest : public PlayFixture {
 protected:
  // A day no pack holds, so only the data folder and the maker can give its level.
  static constexpr const char* kToday = "2031-03-05";

  void Install(std::unique_ptr<DailyMaker> maker = nullptr) {
    DailyLauncher::Install(
        *engine, [] { return DateTime(std::chrono::local_days(std::chrono::year(2031) / 3 / 5)) + 10h; },
        std::move(maker));
  }
  // The day's level, made before into the data folder: the two-cup test level.
  std::string MakeTodaysFile() {
    std::ifstream in(engine->AssetPath("tests/flow/levels/two_cups.json"));
    std::stringstream text;
    text << in.rdbuf();
    return WriteFile(std::string("daily/daily-") + kToday + ".json", text.str());
  }
  std::string Status() const { return Get<TextLabel>("Daily status").Text(); }
  void PressDaily() {
    Play(Tap(ScreenCentre("Daily button")));
    Step();
  }
  bool OnDaily() const { return engine->ActiveScenePath().ends_with(std::string("daily-") + kToday + ".json"); }
};

TEST_F(DailyFlowTest, TodaysLevelMadeBeforePlaysAndItsWinKeepsStarsForTheDayNotALevel) {
  Install();
  MakeTodaysFile();
  Boot();
  EXPECT_EQ(Status(), "NEW TODAY");
  const int32_t levelNumber = Pref(SceneProgression::kTotalFinishedScenesKey, 1);
  PressDaily();
  ASSERT_TRUE(OnDaily()) << engine->ActiveScenePath();
  EXPECT_EQ(engine->ActiveSceneIndex(), -1);
  Settle();
  Win();
  EXPECT_TRUE(LevelStars::EverWon(engine->Prefs(), std::string("daily-") + kToday));
  PressNext();
  EXPECT_EQ(engine->ActiveSceneIndex(), 1) << "the player's own level comes next";
  EXPECT_EQ(Pref(SceneProgression::kTotalFinishedScenesKey, 1), levelNumber) << "a daily is none of the levels";
  Step();
  EXPECT_EQ(Status(), "★0 · STREAK 1");
}

TEST_F(DailyFlowTest, ADayNeitherPackNorFolderHoldsIsMadeAndPlayedWhileTheMenuWaits) {
  auto log = std::make_shared<FakeMaker::Log>();
  Install(std::make_unique<FakeMaker>(log));
  Boot();
  PressDaily();
  ASSERT_EQ(log->asked.size(), 1u);
  EXPECT_EQ(log->asked[0], std::string(kToday) + " " + (std::filesystem::absolute(dataDir) / "daily").string());
  EXPECT_EQ(Status(), "MAKING...");
  EXPECT_FALSE(OnDaily());
  PressDaily();
  EXPECT_EQ(log->asked.size(), 2u) << "asking again is the maker's to ignore";

  log->next = {DailyMade::State::Ready, MakeTodaysFile(), ""};
  Step(2);
  EXPECT_TRUE(OnDaily());
}

TEST_F(DailyFlowTest, AMadeLevelDoesNotTakeAPlayerOutOfTheLevelTheyStarted) {
  auto log = std::make_shared<FakeMaker::Log>();
  Install(std::make_unique<FakeMaker>(log));
  Boot();
  PressDaily();
  Play(Tap({270, 480}), 20);  // the start tap: the menu goes
  log->next = {DailyMade::State::Ready, MakeTodaysFile(), ""};
  Step(2);
  EXPECT_FALSE(OnDaily());
  EXPECT_EQ(engine->ActiveSceneIndex(), 1);
}

TEST_F(DailyFlowTest, ADayThatCannotBeHadSaysSoOnTheButton) {
  {
    SCOPED_TRACE("a build without a maker");
    Install();
    Boot();
    PressDaily();
    EXPECT_EQ(Status(), "NOT IN THIS BUILD");
    EXPECT_EQ(engine->ActiveSceneIndex(), 1);
  }
  MakeEngine();
  {
    SCOPED_TRACE("a maker that fails");
    auto log = std::make_shared<FakeMaker::Log>();
    Install(std::make_unique<FakeMaker>(log));
    Boot();
    PressDaily();
    log->next = {DailyMade::State::Failed, "", "no space left on the device"};
    Step(2);
    EXPECT_EQ(Status(), "CANNOT MAKE IT");
    EXPECT_EQ(engine->ActiveSceneIndex(), 1);
  }
}

}  // namespace
}  // namespace rf::test
