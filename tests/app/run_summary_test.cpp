/*
 * Tests the record a run keeps of its scenes: where each came from, its outcome and its counts.
 * The summary listens to an engine, opens a record for each scene that loads, and files later
 * reports under the newest one. The tests drive this by loading small scene files and sending
 * reports directly, or through a component that reports while its scene is being created. A
 * summary must be destroyed before the engine it listens to.
 */
#include "app/run_summary.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Reports a count as it wakes, as a scene's own counter does at its creation.
class WakingCounter : public Behaviour {
  RF_CLASS(WakingCounter, Behaviour)

 public:
  int value = 0;

 protected:
  void OnCreate() override { GetEngine().Reports().ReportTally("stars", value); }
};

// Makes value settable from a scene file, where a component's "fields" entry names it.
RF_DEFINE_CLASS(WakingCounter, "WakingCounter") { d.Field("value", &WakingCounter::value); }

class RunSummaryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The type must be registered before a scene that names it is loaded, or that load would fail.
    engine->Registry().Add<WakingCounter>();
    summary = std::make_unique<RunSummary>(*engine);
  }
  void TearDown() override {
    summary.reset();
    EngineFixture::TearDown();
  }
  // The objects argument is pasted between the brackets as raw JSON, so the default gives a scene
  // with no objects.
  void Load(const std::string& name, const std::string& objects = "") {
    engine->LoadScenePathNow(WriteFile(name, R"({"objects": [)" + objects + "]}"));
  }
  std::unique_ptr<RunSummary> summary;
};

TEST_F(RunSummaryTest, EachSceneKeepsItsFirstOutcomeAndTheLastValueOfEachCount) {
  // Exactly one action is taken per step, tried in the order load, outcome, tally; a step with an
  // empty load and an empty outcome therefore sends its tally.
  struct Step {
    std::string load;  // a scene to load, else a report
    std::string outcome;
    std::string tally;
    int value = 0;
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> outcomes;  // by scene
    std::vector<int> stars;             // by scene, -1 for none
  };
  const std::vector<Case> cases = {
      {"first outcome stands", {{"a.json"}, {"", "win"}, {"", "loss"}}, {"win"}, {-1}},
      {"last count stands", {{"a.json"}, {"", "", "stars", 1}, {"", "", "stars", 3}, {"", "", "stars", 2}}, {""}, {2}},
      {"before any scene, dropped", {{"", "win"}, {"", "", "stars", 3}, {"a.json"}}, {""}, {-1}},
      {"each scene its own",
       {{"a.json"}, {"", "loss"}, {"", "", "stars", 1}, {"a.json"}, {"", "win"}, {"b.json"}},
       {"loss", "win", ""},
       {1, -1, -1}},
  };
  for (const Case& c : cases) {
    summary.reset();  // before the engine it listens to
    // Each case gets a new engine and a new summary, so no scene or report carries over from the
    // case before. The new engine needs the component registered again.
    MakeEngine();
    engine->Registry().Add<WakingCounter>();
    summary = std::make_unique<RunSummary>(*engine);
    for (const Step& s : c.steps) {
      if (!s.load.empty()) {
        Load(s.load);
      } else if (!s.outcome.empty()) {
        engine->Reports().ReportOutcome(s.outcome);
      } else {
        engine->Reports().ReportTally(s.tally, s.value);
      }
    }
    const auto& history = summary->History();
    // Must stop the test on a mismatch, since the loop uses the history's index on the expected
    // lists.
    ASSERT_EQ(history.size(), c.outcomes.size()) << c.name;
    for (size_t i = 0; i < history.size(); ++i) {
      EXPECT_EQ(history[i].outcome, c.outcomes[i]) << c.name << ", scene " << i;
      auto stars = history[i].tallies.find("stars");
      // A count that was never reported has no entry at all, which the table writes as -1 to tell
      // it from a reported 0.
      EXPECT_EQ(stars == history[i].tallies.end() ? -1 : stars->second, c.stars[i]) << c.name << ", scene " << i;
    }
    EXPECT_EQ(summary->SceneOutcome(), c.outcomes.back()) << c.name;
  }
}

TEST_F(RunSummaryTest, WhatAWakingSceneReportsIsItsOwn) {
  Load("a.json");
  engine->Reports().ReportTally("stars", 1);
  // The counter reports 3 from OnCreate, while the scene is still loading. The new record must
  // therefore be open before the objects wake, or the 3 would overwrite the 1 kept for a.json.
  Load("b.json", R"({"name": "Counter", "components": [{"type": "WakingCounter", "fields": {"value": 3}}]})");
  ASSERT_EQ(summary->History().size(), 2u) << ::testing::PrintToString(engine->LoadFailures());
  EXPECT_EQ(summary->History()[0].tallies.at("stars"), 1) << "the scene that went keeps its count";
  EXPECT_EQ(summary->History()[1].tallies.at("stars"), 3);
  EXPECT_EQ(summary->History()[1].path, (dataDir / "b.json").string());
  EXPECT_EQ(summary->History()[1].index, -1) << "outside the build list";
}

TEST_F(RunSummaryTest, AFailedLoadOpensNoRecordAndTheSceneBeforeStillReports) {
  Load("a.json");
  // No class called Nope is registered, so the load fails. The scene before stays the current one,
  // and the win that follows belongs to its record.
  Load("broken.json", R"({"components": [{"type": "Nope"}]})");
  ASSERT_FALSE(engine->LoadFailures().empty());
  engine->Reports().ReportOutcome("win");
  ASSERT_EQ(summary->History().size(), 1u);
  EXPECT_EQ(summary->History()[0].outcome, "win");
  EXPECT_EQ(engine->ScenesLoaded(), 1);
}

TEST_F(RunSummaryTest, EveryListenerHearsAndOneThatWentHearsNoMore) {
  auto second = std::make_unique<RunSummary>(*engine);
  Load("a.json");
  // The engine goes on reporting after this, so the summary must have stopped listening as it was
  // destroyed; otherwise the next report would reach a dead object.
  second.reset();  // a run that ended before its engine
  engine->Reports().ReportOutcome("loss");
  Load("b.json");
  EXPECT_EQ(summary->History().size(), 2u);
  EXPECT_EQ(summary->History()[0].outcome, "loss");
  // Created after b.json was loaded, so it has no record to put the win in and its history stays
  // empty, while the older summary files the same report under b.json.
  RunSummary third(*engine);
  engine->Reports().ReportOutcome("win");
  EXPECT_EQ(summary->SceneOutcome(), "win");
  EXPECT_TRUE(third.History().empty()) << "it listens from its start";
  EXPECT_EQ(third.SceneOutcome(), "");
}

}  // namespace
}  // namespace rf::test
