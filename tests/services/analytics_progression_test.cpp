/*
 * Checks the file that ProgressionAnalytics writes: each test points instances at a temporary
 * folder of its own, reports through them and reads the result back. The readers in
 * analytics_lines.h check the time stamp of every line and take it out, so the expected texts hold
 * the remaining fields in the order they were written. Whether the analytics are initialised is
 * asked of the class, not of an instance, so that state outlasts a single test.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "base/log.h"
#include "services/analytics/progression_analytics.h"
#include "support/analytics_lines.h"
#include "support/temp_folder.h"

namespace rf::test {
namespace {

// Each comparison adds 0 or 1. The records are const, so looking up "type" cannot insert it: every
// line passed in must have that key.
int CountType(const std::vector<nlohmann::ordered_json>& lines, const std::string& type) {
  int n = 0;
  for (const auto& line : lines) n += line["type"] == type;
  return n;
}

TEST(ProgressionAnalytics, InitialisesOncePerProgram) {
  TempFolder folder;
  // Taken before the first call, because an earlier test in the same process may have initialised
  // already; then none of the three calls below writes a line here.
  bool already = ProgressionAnalytics::IsInitialised();
  ProgressionAnalytics first(folder.Path().string());
  ProgressionAnalytics second(folder.Path().string());
  first.Initialise();
  first.Initialise();
  second.Initialise();

  EXPECT_TRUE(ProgressionAnalytics::IsInitialised());
  auto path = folder.File(ProgressionAnalytics::kFileName);
  // A file that does not exist reads as no lines, which gives the expected 0.
  EXPECT_EQ(CountType(ReadAnalyticsLines(path), "initialise"), already ? 0 : 1);
}

TEST(ProgressionAnalytics, WritesOneLinePerEventInOrder) {
  TempFolder folder;
  ProgressionAnalytics sdk(folder.Path().string());
  sdk.ProgressionEvent(ProgressionStatus::Start, "0007");
  sdk.DesignEvent("Restart_0007");
  sdk.ProgressionEvent(ProgressionStatus::Fail, "0007");
  sdk.ProgressionEvent(ProgressionStatus::Complete, "12345");

  EXPECT_EQ(ReadAnalyticsTexts(sdk.Path()), (std::vector<std::string>{
                                                R"({"type":"progression","status":"start","progression":"0007"})",
                                                R"({"type":"design","event":"Restart_0007"})",
                                                R"({"type":"progression","status":"fail","progression":"0007"})",
                                                R"({"type":"progression","status":"complete","progression":"12345"})",
                                            }));
}

TEST(ProgressionAnalytics, AppendsToTheLinesOfEarlierRunsAndEscapesNames) {
  TempFolder folder;
  // The unnamed stream closes at the end of this statement, so the line is in the file before the
  // event is appended. Its newline keeps the two records apart.
  std::ofstream(folder.File(ProgressionAnalytics::kFileName))
      << R"({"time":"2024-01-01T00:00:00.000Z","type":"design","event":"earlier"})"
      << "\n";
  ProgressionAnalytics sdk(folder.Path().string());
  // A raw line break would split the record over two lines, and the reader parses line by line.
  sdk.DesignEvent("quote \" and\nbreak");

  EXPECT_EQ(ReadAnalyticsTexts(sdk.Path()), (std::vector<std::string>{
                                                R"({"type":"design","event":"earlier"})",
                                                R"({"type":"design","event":"quote \" and\nbreak"})",
                                            }));
}

TEST(ProgressionAnalytics, AFolderThatCannotBeWrittenLosesTheEventWithAnError) {
  TempFolder folder;
  // A regular file in the folder's place makes every path below it impossible, whatever rights the
  // user running the test has.
  auto blocked = folder.File("blocked");
  std::ofstream(blocked) << "a file where the data folder should be";
  LogCapture log;
  ProgressionAnalytics sdk(blocked);
  sdk.ProgressionEvent(ProgressionStatus::Start, "0001");

  EXPECT_TRUE(log.Contains(LogLevel::Error, "A progression analytics event was lost"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, blocked));
  std::ifstream kept(blocked);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a file where the data folder should be");
}

}  // namespace
}  // namespace rf::test
