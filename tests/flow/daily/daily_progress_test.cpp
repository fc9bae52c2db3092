// The daily level's days: local calendar days from a moment, their texts, and the streak
// and stars read back from the wins kept for each day, whatever the clock did.
#include "flow/daily/daily_progress.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "flow/daily/daily_date.h"
#include "flow/level_stars.h"
#include "kernel/preferences.h"

namespace rf::test {
namespace {

DailyDate Day(const char* text) {
  auto day = DailyDate::Parse(text);
  EXPECT_TRUE(day) << text;
  return day.value_or(DailyDate(std::chrono::local_days{}));
}

TEST(DailyDateTest, TextsAndMomentsGiveTheLocalCalendarDay) {
  EXPECT_EQ(Day("2027-01-02").Text(), "2027-01-02");
  EXPECT_EQ(Day("2027-01-02").LevelName(), "daily-2027-01-02");
  EXPECT_EQ(DailyDate::OfLevel("assets/daily/daily-2027-01-02.json")->Text(), "2027-01-02");
  EXPECT_FALSE(DailyDate::OfLevel("assets/scenes/level_02.json"));
  EXPECT_FALSE(DailyDate::OfLevel("daily-2027-02-30.json"));
  EXPECT_EQ(Day("2027-03-01").Previous().Text(), "2027-02-28");
  EXPECT_EQ(Day("2028-03-01").Previous().Text(), "2028-02-29");
  EXPECT_EQ(Day("2027-01-01").Previous().Text(), "2026-12-31");
  // A calendar day, not 24 hours: one minute before and after midnight are two days.
  const DateTime midnight(std::chrono::local_days(std::chrono::year(2027) / 1 / 2));
  EXPECT_EQ(DailyDate::Of(midnight - std::chrono::minutes(1)).Text(), "2027-01-01");
  EXPECT_EQ(DailyDate::Of(midnight).Text(), "2027-01-02");
  EXPECT_EQ(DailyDate::Of(midnight + std::chrono::hours(23) + std::chrono::minutes(59)).Text(), "2027-01-02");
  for (const char* bad : {"", "2027-1-02", "2027-02-29", "2027-13-01", "2027-00-10", "2027-01-02x", "20270102",
                          "2027/01/02", "-027-01-02", "+027-01-02", " 027-01-02", "2027-01- 2", "2027-01-+2"}) {
    EXPECT_FALSE(DailyDate::Parse(bad)) << bad;
  }
}

// The start menu's lines: "NEW TODAY", "STREAK N", "★S · STREAK N".
DailyStatus New() { return {"daily.new", {}}; }
DailyStatus Streak(int days) { return {"daily.streak", {std::to_string(days)}}; }
DailyStatus Won(int stars, int days) { return {"daily.won", {std::to_string(stars), std::to_string(days)}}; }

class DailyProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = std::filesystem::temp_directory_path() / ("ropefall-daily-" + std::to_string(::getpid()) + ".prefs");
    Fresh();
  }
  // An empty store, as on a new device.
  void Fresh() {
    prefs.reset();
    std::filesystem::remove(path);
    prefs = std::make_unique<Preferences>(path.string());
  }
  void TearDown() override {
    prefs.reset();
    std::filesystem::remove(path);
  }
  void WinOn(const char* day, int stars) { LevelStars::KeepBest(*prefs, Day(day).LevelName(), stars); }

  std::filesystem::path path;
  std::unique_ptr<Preferences> prefs;
};

TEST_F(DailyProgressTest, TheStreakCountsDaysInARowWithAWin) {
  struct Case {
    const char* what;
    std::vector<const char*> won;
    const char* today;
    int streak;
    DailyStatus status;
  };
  const Case cases[] = {
      {"nothing won yet", {}, "2027-01-10", 0, New()},
      {"today won", {"2027-01-10"}, "2027-01-10", 1, Won(2, 1)},
      {"three days up to today", {"2027-01-08", "2027-01-09", "2027-01-10"}, "2027-01-10", 3, Won(2, 3)},
      {"up to yesterday: today is still open", {"2027-01-08", "2027-01-09"}, "2027-01-10", 2, Streak(2)},
      {"a day missed out ends it", {"2027-01-07", "2027-01-08"}, "2027-01-10", 0, New()},
      {"a gap before the last days",
       {"2027-01-05", "2027-01-07", "2027-01-08", "2027-01-09"},
       "2027-01-09",
       3,
       Won(2, 3)},
      {"over a month's and a year's end", {"2026-12-30", "2026-12-31", "2027-01-01"}, "2027-01-02", 3, Streak(3)},
      // The clock set back two days: the wins after it wait for their days.
      {"the clock set back", {"2027-01-07", "2027-01-08", "2027-01-09", "2027-01-10"}, "2027-01-08", 2, Won(2, 2)},
      // The clock set forward a day: yesterday's win still holds the streak open.
      {"the clock set forward a day", {"2027-01-09", "2027-01-10"}, "2027-01-11", 2, Streak(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    for (const char* day : c.won) WinOn(day, 2);
    const DailyProgress progress(*prefs);
    EXPECT_EQ(progress.Streak(Day(c.today)), c.streak);
    const DailyStatus status = progress.Status(Day(c.today));
    EXPECT_EQ(status.key, c.status.key);
    EXPECT_EQ(status.args, c.status.args);
  }
}

TEST_F(DailyProgressTest, EachDayKeepsItsBestStars) {
  WinOn("2027-01-09", 3);
  WinOn("2027-01-10", 1);
  WinOn("2027-01-10", 0);  // a worse win later lowers nothing
  const DailyProgress progress(*prefs);
  EXPECT_EQ(progress.Stars(Day("2027-01-09")), 3);
  EXPECT_EQ(progress.Stars(Day("2027-01-10")), 1);
  EXPECT_EQ(progress.Stars(Day("2027-01-11")), 0);
  EXPECT_TRUE(progress.Won(Day("2027-01-10")));
  EXPECT_FALSE(progress.Won(Day("2027-01-11")));
  // A win with no star is a win: the streak holds.
  WinOn("2027-01-11", 0);
  EXPECT_EQ(progress.Status(Day("2027-01-11")).args, (std::vector<std::string>{"0", "3"}));
}

}  // namespace
}  // namespace rf::test
