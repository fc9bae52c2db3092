/*
 * Exercises EventReporter, which queues events in memory and appends them as JSON lines to a file
 * in its data folder, along with the size limit of AnalyticsFile and the ordering of EventParams.
 * Events leave the queue on an explicit send, when a batch fills, or when the reporter is
 * destroyed or closed; a failed send keeps them queued. Shared reporters live until Close is
 * called for their folder, so the tests that open one also close it.
 */
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "services/analytics/event_reporter.h"
#include "support/analytics_lines.h"
#include "support/temp_folder.h"

namespace rf::test {
namespace {

class EventReporterTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder.File(EventReporter::kFileName); }
  TempFolder folder;
};

TEST_F(EventReporterTest, EventsWaitInTheBufferUntilItIsSent) {
  EventReporter reporter(folder.Path().string());
  reporter.ReportEvent("level_complete", EventParams().Add("level_number", 7).Add("total_seconds", 12));
  reporter.ReportEvent("level_finish", EventParams().Add("result", std::string("fail")).Add("level_number", -3));
  reporter.ReportEvent("opened");
  // Empty parameters are not the same as none: this event is written with "parameters":{}, while
  // "opened" above has no such key.
  reporter.ReportEvent("empty", EventParams());
  EXPECT_EQ(reporter.Waiting(), 4u);
  EXPECT_FALSE(std::filesystem::exists(Path()));

  reporter.SendEventsBuffer();
  EXPECT_EQ(reporter.Waiting(), 0u);
  // Parameters keep the order they were added in and their kinds.
  EXPECT_EQ(ReadAnalyticsTexts(Path()),
            (std::vector<std::string>{
                R"({"event":"level_complete","parameters":{"level_number":7,"total_seconds":12}})",
                R"({"event":"level_finish","parameters":{"result":"fail","level_number":-3}})",
                R"({"event":"opened"})",
                R"({"event":"empty","parameters":{}})",
            }));

  reporter.SendEventsBuffer();  // nothing waits: nothing more is written
  EXPECT_EQ(ReadAnalyticsLines(Path()).size(), 4u);
}

TEST_F(EventReporterTest, SendsOnItsOwnWhenTheBatchIsFullAndAtTheEnd) {
  {
    EventReporter reporter(folder.Path().string());
    // Stops one event short of a full batch, so the next report is the one that triggers the send.
    // Writing the bound as i + 1 avoids subtracting from an unsigned count.
    for (size_t i = 0; i + 1 < EventReporter::kAutoSendCount; ++i) reporter.ReportEvent("e" + std::to_string(i));
    EXPECT_FALSE(std::filesystem::exists(Path()));
    reporter.ReportEvent("full");
    EXPECT_EQ(reporter.Waiting(), 0u);
    EXPECT_EQ(ReadAnalyticsLines(Path()).size(), EventReporter::kAutoSendCount);
    // Starts a new batch that nothing sends explicitly; the reporter's destructor writes it at the
    // end of the block, which makes kAutoSendCount + 1 lines.
    reporter.ReportEvent("last");
  }
  auto lines = ReadAnalyticsLines(Path());
  ASSERT_EQ(lines.size(), EventReporter::kAutoSendCount + 1);
  EXPECT_EQ(lines.back()["event"], "last");
}

TEST_F(EventReporterTest, AFailedSendKeepsTheEventsForTheNextOne) {
  auto blocked = folder.File("data");
  // A plain file where the data folder should be makes sends fail until it is removed.
  std::ofstream(blocked) << "not a folder";
  EventReporter reporter(blocked);
  LogCapture log;
  reporter.ReportEvent("first");
  reporter.SendEventsBuffer();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "1 analytics events wait for the next send"));
  EXPECT_EQ(reporter.Waiting(), 1u);

  // Now nothing exists at that path, so the next send has to create the folder itself. "first"
  // still goes out ahead of "second".
  std::filesystem::remove(blocked);
  reporter.ReportEvent("second");
  reporter.SendEventsBuffer();
  EXPECT_EQ(reporter.Waiting(), 0u);
  EXPECT_EQ(ReadAnalyticsTexts(reporter.Path()),
            (std::vector<std::string>{R"({"event":"first"})", R"({"event":"second"})"}));
}

TEST_F(EventReporterTest, WhileSendsFailTheBufferKeepsTheNewestAndCountsTheDropped) {
  auto blocked = folder.File("data");
  std::ofstream(blocked) << "not a folder";
  EventReporter reporter(blocked);
  LogCapture log;
  // Five events too many push out the five oldest, e0 to e4, which is why the file later begins
  // with e5.
  for (size_t i = 0; i < EventReporter::kMaxWaiting + 5; ++i) reporter.ReportEvent("e" + std::to_string(i));
  EXPECT_EQ(reporter.Waiting(), EventReporter::kMaxWaiting);
  EXPECT_EQ(reporter.Dropped(), 5u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning when dropping begins";

  std::filesystem::remove(blocked);
  reporter.SendEventsBuffer();
  auto texts = ReadAnalyticsTexts(reporter.Path());
  ASSERT_EQ(texts.size(), EventReporter::kMaxWaiting);
  EXPECT_EQ(texts.front(), R"({"event":"e5"})");
  // The total is known only once sending works again, so it comes as a second warning after the
  // one logged when dropping began.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "5 analytics events were dropped"));
}

TEST(AnalyticsFileTest, PastItsSizeTheFileMovesAsideOnceAndANewOneBegins) {
  TempFolder folder;
  AnalyticsFile file(folder.Path().string(), "events.jsonl", 100);
  const std::string line(39, 'x');  // 40 bytes with its line break
  for (int i = 0; i < 7; ++i) file.Append({line});
  // 2 lines fit in 100 bytes; the third starts a new file.
  EXPECT_EQ(std::filesystem::file_size(file.Path()), 40u);
  EXPECT_EQ(std::filesystem::file_size(file.Path() + ".1"), 80u);
  EXPECT_EQ(folder.Entries().size(), 2u) << "one older file, no more";
}

TEST_F(EventReporterTest, TheSharedReporterIsOnePerDataFolder) {
  TempFolder other;
  EventReporter& a = EventReporter::Shared(folder.Path().string());
  EXPECT_EQ(&a, &EventReporter::Shared(folder.Path().string()));
  EXPECT_NE(&a, &EventReporter::Shared(other.Path().string()));
  EXPECT_EQ(a.Path(), Path());
  EventReporter::Close(folder.Path().string());
  EventReporter::Close(other.Path().string());
}

TEST_F(EventReporterTest, ClosingSendsWhatWaitsAndTheNextCallMakesANewReporter) {
  const std::string data = folder.Path().string();
  EventReporter::Shared(data).ReportEvent("opened");
  EventReporter::Close(data);
  EXPECT_EQ(ReadAnalyticsLines(Path()).size(), 1u);
  // Asking for the reporter after Close creates a new one with an empty queue, which then needs a
  // Close of its own.
  EXPECT_EQ(EventReporter::Shared(data).Waiting(), 0u);
  EventReporter::Close(data);
  EventReporter::Close(data);  // a folder without a reporter: nothing to do
}

// Games on several threads at once, each with its own folder and some sharing one: run under
// the thread sanitizer this shows any unguarded state.
TEST_F(EventReporterTest, GamesOnSeveralThreadsReportWithoutLosingEvents) {
  constexpr int kThreads = 8;
  constexpr int kEvents = 50;
  std::vector<TempFolder> own(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads run. The rest can go by
    // reference, since it outlives the joins below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEvents; ++i) {
        // The reporter is looked up again for each event, so the threads contend for the lookup as
        // well as for the queue of the shared folder.
        EventReporter::Shared(own[t].Path().string()).ReportEvent("own");
        EventReporter::Shared(folder.Path().string()).ReportEvent("shared");
      }
      EventReporter::Close(own[t].Path().string());
    });
  }
  for (auto& thread : threads) thread.join();
  // Closed only after the joins, because a thread that finished early could otherwise close the
  // reporter others still use. All 8 * 50 = 400 shared events must then be in the file.
  EventReporter::Close(folder.Path().string());
  for (const auto& f : own) EXPECT_EQ(ReadAnalyticsLines(f.File(EventReporter::kFileName)).size(), size_t{kEvents});
  EXPECT_EQ(ReadAnalyticsLines(Path()).size(), size_t{kThreads * kEvents});
}

TEST(EventParams, AKeyAddedAgainTakesTheNewValueInItsOldPlace) {
  EventParams params;
  // The second "a" also changes the kind of the value, from number to string, yet the entry stays
  // first and the count stays at two.
  params.Add("a", 1).Add("b", std::string("x")).Add("a", std::string("again"));
  ASSERT_EQ(params.Entries().size(), 2u);
  EXPECT_EQ(params.Entries()[0].first, "a");
  EXPECT_EQ(std::get<std::string>(params.Entries()[0].second), "again");
  EXPECT_EQ(params.Entries()[1].first, "b");
}

}  // namespace
}  // namespace rf::test
