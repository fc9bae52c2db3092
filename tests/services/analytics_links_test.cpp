#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/log.h"
#include "services/analytics/event_reporter.h"
#include "services/analytics/progression_analytics.h"
#include "support/temp_folder.h"

namespace rf::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// An analytics file of the data folder that is a link to a file elsewhere: the writers
// never append to what it names, and say so once however many events they lose.
TEST(AnalyticsLinks, AnAnalyticsFileThatIsALinkIsNeverAppendedToAndLoggedOnce) {
  struct Writer {
    const char* file;
    std::function<void(const std::string& folder)> report;  // many events, several sends
  };
  const std::vector<Writer> writers = {
      {EventReporter::kFileName,
       [](const std::string& folder) {
         EventReporter reporter(folder);
         for (size_t i = 0; i < 3 * EventReporter::kAutoSendCount; ++i) reporter.ReportEvent("e");
         reporter.SendEventsBuffer();
       }},
      {ProgressionAnalytics::kFileName,
       [](const std::string& folder) {
         ProgressionAnalytics sdk(folder);
         for (int i = 0; i < 5; ++i) sdk.DesignEvent("e");
       }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.file);
    TempFolder data, elsewhere;
    const std::string kept = "a file of someone else's\n";
    std::ofstream(elsewhere.File("target")) << kept;
    fs::create_symlink(elsewhere.File("target"), data.File(writer.file));
    LogCapture log;
    writer.report(data.Path().string());
    EXPECT_EQ(Read(elsewhere.File("target")), kept);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is a symbolic link"));
    EXPECT_TRUE(fs::is_symlink(data.File(writer.file))) << "nor is the link rotated away";
  }
}

}  // namespace
}  // namespace rf::test
