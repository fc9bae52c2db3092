/*
 * Follows level reports from AnalyticsHandler into the two files behind it, the progression lines
 * and the events, and checks TolmarAnalytics and LoggerAnalytics on their own. Tests that need a
 * working handler get it from LoadScene, which also initialises the container; until that has
 * happened reports are lost. The helpers read both files back in the order written. Whether an
 * ending was already reported is remembered per scene, while the progression SDK's initialised
 * state is program-wide and carries over from one test to the next.
 */
#include "services/analytics_handler.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core/mono_di.h"
#include "services/analytics/event_reporter.h"
#include "services/analytics/progression_analytics.h"
#include "services/logger_analytics.h"
#include "services/progression_provider.h"
#include "services/services_classes.h"
#include "services/tolmar_analytics.h"
#include "support/analytics_lines.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class AnalyticsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The scene JSON names its components by type, so the classes must be registered before a
    // scene is loaded, and that needs the engine the base SetUp creates.
    engine->Registry().Add<MonoDI>();
    RegisterServicesClasses(engine->Registry());
  }

  // Loads (in place of the current scene) a scene whose System object holds the container
  // and the handler, and lets the container initialise, as the first injected component
  // of a scene would.
  AnalyticsHandler& LoadScene() {
    std::string path = WriteFile(
        "scene.json",
        R"({"objects": [{"id": "System", "components": [{"type": "MonoDI"}, {"type": "AnalyticsHandler"}]}]})");
    engine->LoadScenePathNow(path);
    // Called for its effect alone: it initialises the container, without which the handler
    // returned below would forward nothing.
    MonoDI::Instance(*engine);
    return *engine->FindFirstActive<AnalyticsHandler>();
  }

  // What the progression SDK received, without the session start.
  std::vector<std::string> Progression() const {
    std::vector<std::string> out;
    for (const auto& line : ReadAnalyticsLines((dataDir / ProgressionAnalytics::kFileName).string())) {
      // The session start is written once per program, so whether it appears here depends on which
      // tests ran before; leaving it out keeps the expected lists the same in any order.
      if (line["type"] != "initialise") out.push_back(line.dump());
    }
    return out;
  }
  // Nothing here sends the reporter's buffer, so the tests also rely on a report being in the file
  // by the time the call returns.
  std::vector<std::string> Events() const { return ReadAnalyticsTexts((dataDir / EventReporter::kFileName).string()); }
  int Initialisations() const {
    int n = 0;
    for (const auto& line : ReadAnalyticsLines((dataDir / ProgressionAnalytics::kFileName).string())) {
      n += line["type"] == "initialise";
    }
    return n;
  }
};

// Builds the exact text of a progression line. The comparison is between strings, so the order of
// the keys matters too.
std::string Progress(const std::string& status, const std::string& name) {
  return R"({"type":"progression","status":")" + status + R"(","progression":")" + name + R"("})";
}

TEST_F(AnalyticsTest, StartsAlwaysGoOutAndOnlyTheFirstEndingOfAScene) {
  AnalyticsHandler& handler = LoadScene();
  handler.LevelStart(7);
  handler.LevelStart(7);
  handler.LevelFinish(7, 12);
  handler.LevelFail(7, 3);
  handler.Restart(7, 4);
  // The limit is per scene and not per level: level 7 has already ended here, so this ending of
  // level 8 is dropped, while the start that follows still goes out.
  handler.LevelFinish(8, 1);
  handler.LevelStart(8);

  EXPECT_EQ(Progression(), (std::vector<std::string>{Progress("start", "0007"), Progress("start", "0007"),
                                                     Progress("complete", "0007"), Progress("start", "0008")}));
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          R"({"event":"level_start","parameters":{"level_number":7}})",
                          R"({"event":"level_start","parameters":{"level_number":7}})",
                          R"({"event":"level_complete","parameters":{"level_number":7,"total_seconds":12}})",
                          R"({"event":"level_start","parameters":{"level_number":8}})",
                      }));
}

struct EndingCase {
  const char* name;
  // The ending made first, on level 3. The test body then tries all three endings on level 5, so a
  // line that slipped through would be recognisable by its number.
  std::function<void(AnalyticsHandler&)> first;
  std::vector<std::string> progression;
  std::vector<std::string> events;
};

class FirstEnding : public AnalyticsTest, public ::testing::WithParamInterface<EndingCase> {};

// Runs once for each ending, since any of the three must block the others as well as a repeat of
// itself.
TEST_P(FirstEnding, IsTheOnlyOneForwarded) {
  AnalyticsHandler& handler = LoadScene();
  GetParam().first(handler);
  handler.LevelFinish(5, 9);
  handler.LevelFail(5, 9);
  handler.Restart(5, 9);
  EXPECT_EQ(Progression(), GetParam().progression);
  EXPECT_EQ(Events(), GetParam().events);
}

// The last argument names each run after its case, such as Finish, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(
    Endings, FirstEnding,
    ::testing::Values(EndingCase{"Finish",
                                 [](AnalyticsHandler& h) { h.LevelFinish(3, 40); },
                                 {Progress("complete", "0003")},
                                 {R"({"event":"level_complete","parameters":{"level_number":3,"total_seconds":40}})"}},
                      EndingCase{"Fail",
                                 [](AnalyticsHandler& h) { h.LevelFail(3, 0); },
                                 {Progress("fail", "0003")},
                                 {R"({"event":"level_fail","parameters":{"level_number":3,"total_seconds":0}})"}},
                      // A restart is a design event first, then a fail.
                      EndingCase{"Restart",
                                 [](AnalyticsHandler& h) { h.Restart(3, 2); },
                                 {R"({"type":"design","event":"Restart_0003"})", Progress("fail", "0003")},
                                 {R"({"event":"level_restart","parameters":{"level_number":3,"total_seconds":2}})"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, EveryNewSceneMayReportItsOwnEnding) {
  // Both scenes fail the same level on purpose: the second report gets through because the new
  // scene has a new handler, not because the level differs. Both lines end up in the same files,
  // as the data folder stays the same.
  LoadScene().LevelFail(1, 5);
  LoadScene().LevelFail(1, 6);
  EXPECT_EQ(Progression(), (std::vector<std::string>{Progress("fail", "0001"), Progress("fail", "0001")}));
  EXPECT_EQ(Events().size(), 2u);
}

TEST_F(AnalyticsTest, TheProgressionSdkIsInitialisedOncePerProgram) {
  // Has to be read before the scene loads. If an earlier test in this process already initialised
  // the SDK, no session start is written to this test's folder and the expected count is 0 instead
  // of 1.
  bool already = ProgressionAnalytics::IsInitialised();
  LoadScene();
  EXPECT_TRUE(ProgressionAnalytics::IsInitialised());
  int afterFirst = Initialisations();
  EXPECT_EQ(afterFirst, already ? 0 : 1);
  LoadScene();
  // A separate object on the same folder, which shows that the guard is not kept in the instance.
  ProgressionAnalytics(dataDir.string()).Initialise();  // the boot scene asks again
  EXPECT_EQ(Initialisations(), afterFirst);
}

TEST_F(AnalyticsTest, CustomEventsReachBothSdks) {
  LoadScene().CustomEvent("shop_opened");
  // The name goes out as given, unlike a restart, whose design event is built from a prefix and
  // the level, as in Restart_0003.
  EXPECT_EQ(Progression(), (std::vector<std::string>{R"({"type":"design","event":"shop_opened"})"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{R"({"event":"shop_opened"})"}));
}

TEST_F(AnalyticsTest, ReportsBeforeTheContainerInitialisesGoNowhere) {
  // This scene has no MonoDI and the test never asks for the container, so the handler is called
  // before it has anything to forward to. The calls must simply return, without creating the event
  // file.
  LoadJson(R"({"objects": [{"id": "System", "components": [{"type": "AnalyticsHandler"}]}]})");
  auto& handler = *engine->FindFirstActive<AnalyticsHandler>();
  handler.LevelStart(1);
  handler.LevelFinish(1, 1);
  EXPECT_FALSE(std::filesystem::exists(dataDir / EventReporter::kFileName));
}

TEST(ProgressionName, IsTheLevelNumberPaddedToFourDigits) {
  // Padding counts digits and not the sign, so -7 becomes -0007, and longer numbers are not cut.
  // INT_MIN is included because its absolute value does not fit in an int32_t, so simply negating
  // it would overflow.
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "0000"},      {7, "0007"},   {123, "0123"},           {1234, "1234"},
      {12345, "12345"}, {-7, "-0007"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
  };
  for (const auto& [level, name] : cases) EXPECT_EQ(ProgressionProvider::ProgressionName(level), name) << level;
}

TEST_F(AnalyticsTest, TheOtherEventSchemaReportsOneFinishEventWithItsResult) {
  // Used directly, without the handler in front, so nothing filters repeated endings and all three
  // appear. A restart is reported with the result "fail", and can't be told from a failed level in
  // the file.
  TolmarAnalytics tolmar(dataDir.string());
  tolmar.LevelStart(2);
  tolmar.LevelFinish(2, 30);
  tolmar.FailLevel(3, 4);
  tolmar.Restart(3, 5);
  tolmar.CustomEvent("tapped");
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          R"({"event":"level_start","parameters":{"level_number":2}})",
                          R"({"event":"level_finish","parameters":{"level_number":2,"result":"complete","time":30}})",
                          R"({"event":"level_finish","parameters":{"level_number":3,"result":"fail","time":4}})",
                          R"({"event":"level_finish","parameters":{"level_number":3,"result":"fail","time":5}})",
                          R"({"event":"tapped"})",
                      }));
}

TEST_F(AnalyticsTest, TheLoggerWritesOneColouredInformationLinePerReport) {
  // Has to exist before the first report in order to catch it. The whole capture is compared, so
  // an additional line from the logger would fail the test as well.
  LogCapture capture;
  LoggerAnalytics logger;
  logger.CustomEvent("x");
  logger.LevelStart(4);
  logger.LevelFinish(4, 61);
  logger.FailLevel(4, 0);
  logger.Restart(4, 2);
  std::vector<std::string> lines;
  for (const auto& line : capture.Lines()) {
    EXPECT_EQ(line.level, LogLevel::Info);
    lines.push_back(line.text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "<color=red>Custom_x</color>",
                       "<color=red>LevelStart_4</color>",
                       "<color=red>LevelFinish_4: 61 seconds</color>",
                       "<color=red>FailLevel_4: 0 seconds</color>",
                       "<color=red>Restart_4: 2 seconds</color>",
                   }));
}

}  // namespace
}  // namespace rf::test
