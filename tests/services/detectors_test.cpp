/*
 * Checks the two detectors that measure time from one moment kept in a store as 100-nanosecond
 * ticks. DailyDetector is given the present moment by its caller and counts days since the stored
 * one; MissingDetector reads a clock at each update of a TimeService and tells its handlers of
 * long gaps. The tests set the time themselves, by passing a moment or moving `now`, so the
 * results do not depend on the real date. The store lies on a MemoryFile, whose bytes can be
 * handed to a second store to play the next run.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "persistence/savable_api.h"
#include "services/daily_detector.h"
#include "services/missing_detector.h"
#include "services/time_service.h"
#include "support/memory_file.h"

namespace rf::test {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Detectors and tests use the same id, so a test can plant a stored moment or read back what a
// detector saved.
constexpr uint16_t kId = 3;
// 1 January 2024, 09:00 on the local clock.
const DateTime kMorning = DateTime(std::chrono::local_days{std::chrono::year{2024} / 1 / 1}) + hours(9);

class StoreTest : public ::testing::Test {
 protected:
  // Declared before the store, since members are built in this order and the store is given the
  // file.
  std::shared_ptr<MemoryFile> file = std::make_shared<MemoryFile>();
  SavableAPI store{SavableContext{"time.save"}, file};
};

TEST(DateTimeTicks, CountHundredNanosecondsFromTheStartOfTheYearOne) {
  EXPECT_EQ(ToTicks(DateTime(std::chrono::local_days{std::chrono::year{1} / 1 / 1})), 0);
  // 719,162 days lie between the two dates, at 864,000,000,000 ticks a day.
  EXPECT_EQ(ToTicks(DateTime(std::chrono::local_days{std::chrono::year{1970} / 1 / 1})), 621'355'968'000'000'000);
  EXPECT_EQ(ToTicks(kMorning), 638'396'964'000'000'000);
  // One tick before the year 10000 is the last moment that counts as valid.
  EXPECT_EQ(ToTicks(DateTime(std::chrono::local_days{std::chrono::year{10000} / 1 / 1})) - 1, kMaxDateTimeTicks);
  EXPECT_EQ(FromTicks(ToTicks(kMorning)), kMorning);
}

using DailyDetectorTest = StoreTest;

TEST_F(DailyDetectorTest, TheFirstCountIsZeroAndStartsTheCountFromThatMoment) {
  DailyDetector daily(store, kId);
  EXPECT_EQ(daily.GetCurrentDay(kMorning), 0);
  EXPECT_EQ(store.GetLong(kId, -1), ToTicks(kMorning));
  // 36 hours are 1.5 days, a half that goes to the even 2; 49 hours are about 2.04 days. Both are
  // measured from kMorning, so asking for the day does not move the start.
  EXPECT_EQ(daily.GetCurrentDay(kMorning + hours(36)), 2);
  EXPECT_EQ(daily.GetCurrentDay(kMorning + hours(49)), 2);

  daily.SetCurrentDay(kMorning + hours(49));
  EXPECT_EQ(daily.GetCurrentDay(kMorning + hours(50)), 0);
  EXPECT_EQ(daily.GetCurrentDay(kMorning + hours(49 + 24)), 1);
}

TEST_F(DailyDetectorTest, CountsToTheNearestDayWithHalvesToTheEvenOne) {
  struct Case {
    Ticks sinceStored;
    int32_t days;
  };
  // Halves show the rule: 60 hours are 2.5 days and give 2, 84 hours are 3.5 and give 4. Negative
  // hours put the stored moment after the present one, so -36 hours are -1.5 days and give -2.
  const std::vector<Case> cases = {
      {hours(12), 0},   {hours(36), 2},   {hours(60), 2}, {hours(84), 4},
      {hours(24), 1},   {hours(11), 0},   {hours(13), 1}, {hours(-12), 0},
      {hours(-36), -2}, {hours(-37), -2}, {hours(0), 0},  {hours(24 * 365 * 100), 36500},
  };
  DailyDetector daily(store, kId);
  for (const auto& c : cases) {
    store.SaveLong(kId, ToTicks(kMorning - c.sinceStored));
    EXPECT_EQ(daily.GetCurrentDay(kMorning), c.days) << c.sinceStored.count() / kTicksPerSecond / 3600 << " hours";
  }
}

TEST_F(DailyDetectorTest, AStoredValueThatIsNoMomentStartsTheCountAfresh) {
  DailyDetector daily(store, kId);
  // Two values before the first valid tick and one just past the last. Each must be replaced by
  // the present moment, not merely counted as day 0.
  for (int64_t damaged : {std::numeric_limits<int64_t>::min(), int64_t{-1}, kMaxDateTimeTicks + 1}) {
    store.SaveLong(kId, damaged);
    EXPECT_EQ(daily.GetCurrentDay(kMorning), 0);
    EXPECT_EQ(store.GetLong(kId, 0), ToTicks(kMorning));
  }
}

// Tells its counter each absence it hears of.
class Handler : public IMissingHandler {
 public:
  void OnMissing(double secondMissing) override { heard.push_back(secondMissing); }
  std::vector<double> heard;
};

class MissingDetectorTest : public StoreTest {
 protected:
  DateTime now = kMorning;
  // Reads `now` through the fixture at each call, so a test can move the time after the detector
  // has been built.
  MissingDetector::Clock clock = [this] { return now; };
  TimeService service;
};

TEST_F(MissingDetectorTest, ReportsGapsOfMoreThanOneSecondBetweenUpdates) {
  MissingDetector detector(store, service, kId, clock);
  Handler handler;
  detector.Register(handler);

  service.UpdateFromMono(0.016f);  // the first update ever: nothing to compare with
  now += milliseconds(900);
  service.UpdateFromMono(0.016f);
  // Measured from the update before, not from the last report: otherwise the 900 ms would add up
  // with this second to a gap of 1.9.
  now += milliseconds(1000);
  service.UpdateFromMono(0.016f);  // exactly one second is not an absence
  now += milliseconds(1100);
  service.UpdateFromMono(0.016f);
  now += seconds(3600);
  service.UpdateFromMono(0.016f);

  ASSERT_EQ(handler.heard.size(), 2u);
  EXPECT_NEAR(handler.heard[0], 1.1, 1e-9);
  EXPECT_NEAR(handler.heard[1], 3600, 1e-9);
  EXPECT_EQ(store.GetLong(kId, 0), ToTicks(now));
}

TEST_F(MissingDetectorTest, AHandlerRegisteredTwiceHearsEachAbsenceTwice) {
  MissingDetector detector(store, service, kId, clock);
  Handler twice, once;
  detector.Register(twice);
  detector.Register(once);
  detector.Register(twice);
  // A moment planted five seconds back lets the very first update find an absence.
  store.SaveLong(kId, ToTicks(now - seconds(5)));
  service.UpdateFromMono(0);
  EXPECT_EQ(twice.heard, (std::vector<double>{5, 5}));
  EXPECT_EQ(once.heard, (std::vector<double>{5}));

  // Takes away one of the two registrations, so the next gap adds a single entry to the two
  // already heard.
  detector.UnRegister(twice);
  now += seconds(2);
  service.UpdateFromMono(0);
  EXPECT_EQ(twice.heard.size(), 3u);
}

TEST_F(MissingDetectorTest, AClockSetBackReportsNothingAndCountsOnFromTheNewTime) {
  MissingDetector detector(store, service, kId, clock);
  Handler handler;
  detector.Register(handler);
  service.UpdateFromMono(0);
  // The earlier time must replace the stored one. If the later one stayed, the two seconds that
  // follow would still lie before it and go unheard.
  now -= hours(2);
  service.UpdateFromMono(0);
  EXPECT_TRUE(handler.heard.empty());
  now += seconds(2);
  service.UpdateFromMono(0);
  EXPECT_EQ(handler.heard, (std::vector<double>{2}));
}

TEST_F(MissingDetectorTest, TheFirstUpdateOfARunReportsTheTimeSinceThePreviousRun) {
  {
    MissingDetector detector(store, service, kId, clock);
    service.UpdateFromMono(0);
    // The store writes from a worker, so the bytes copied below are complete only once a write has
    // finished.
    ASSERT_TRUE(file->WaitForWrites(1));
  }
  // The next run gets a copy of the bytes and its own store and service; only the saved moment
  // links the two runs.
  auto nextRunFile = std::make_shared<MemoryFile>(file->Content());
  SavableAPI nextRunStore(SavableContext{"time.save"}, nextRunFile);
  TimeService nextRunService;
  now += hours(8);
  MissingDetector detector(nextRunStore, nextRunService, kId, clock);
  Handler handler;
  detector.Register(handler);
  nextRunService.UpdateFromMono(0);
  EXPECT_EQ(handler.heard, (std::vector<double>{8 * 3600}));
}

TEST_F(MissingDetectorTest, ADetectorLeavesItsServiceWhenItEndsAndMayOutliveIt) {
  { MissingDetector detector(store, service, kId, clock); }
  // Zero is a valid moment, so a detector still listening would replace it with the present time
  // at the update.
  store.SaveLong(kId, 0);
  service.UpdateFromMono(0);  // nothing registered: the stored value stays
  EXPECT_EQ(store.GetLong(kId, -1), 0);

  // Both are on the heap so that the test can end the service before the detector, the reverse of
  // the usual order.
  auto shortLived = std::make_unique<TimeService>();
  auto detector = std::make_unique<MissingDetector>(store, *shortLived, kId, clock);
  shortLived.reset();
  detector.reset();  // must not reach the ended service
}

}  // namespace
}  // namespace rf::test
