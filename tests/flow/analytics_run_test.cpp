// What the two analytics stand-ins hold after a short run of the game: a start for every
// level scene and at most one ending per scene, with the events, parameters and "0000"
// progression names the game sends.
#include <nlohmann/json.hpp>

#include "flow/scene_progression.h"
#include "play_fixture.h"
#include "services/analytics/progression_analytics.h"

namespace rf::test {
namespace {

class AnalyticsRunTest : public PlayFixture {
 protected:
  std::vector<nlohmann::json> Lines(const char* file) const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dataDir / file);
    std::string line;
    while (std::getline(in, line)) {
      auto record = nlohmann::json::parse(line);
      EXPECT_TRUE(record.contains("time")) << line;
      record.erase("time");
      out.push_back(std::move(record));
    }
    return out;
  }
  // The progression events as "status name" texts; the session start is left out, since
  // it happens once per process.
  std::vector<std::string> Progression() const {
    std::vector<std::string> out;
    for (const auto& r : Lines(ProgressionAnalytics::kFileName)) {
      if (r["type"] == "progression")
        out.push_back(r["status"].get<std::string>() + " " + r["progression"].get<std::string>());
      else if (r["type"] != "initialise")
        out.push_back(r.dump());
    }
    return out;
  }
  // The events as "name level" texts, with total_seconds checked to be whole seconds.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const auto& r : Lines(EventReporter::kFileName)) {
      const auto& p = r["parameters"];
      std::string text = r["event"].get<std::string>() + " " + std::to_string(p["level_number"].get<int>());
      if (r["event"] != "level_start") {
        EXPECT_TRUE(p.contains("total_seconds") && p["total_seconds"].is_number_integer() && p["total_seconds"] >= 0)
            << r;
        EXPECT_EQ(p.size(), 2u) << r;
      } else {
        EXPECT_EQ(p.size(), 1u) << r;
      }
      out.push_back(text);
    }
    return out;
  }
};

TEST_F(AnalyticsRunTest, AStartForEveryLevelSceneAndOneEndingEach) {
  Boot();
  Win();
  PressNext();
  Lose();
  PressRestart();
  // Two endings in one frame (a reload and a next at once): the second is not sent.
  SceneProgression& progression = *engine->FindFirstActive<SceneProgression>();
  progression.ReloadScene();
  progression.LoadNextScene(true);
  Step();

  EXPECT_EQ(Progression(),
            (std::vector<std::string>{"start 0001", "complete 0001", "start 0002", "fail 0002", "start 0002",
                                      "fail 0002", "start 0002", "fail 0002", "start 0003"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"level_start 1", "level_complete 1", "level_start 2", "level_fail 2",
                                                "level_start 2", "level_fail 2", "level_start 2", "level_fail 2",
                                                "level_start 3"}));
}

}  // namespace
}  // namespace rf::test
