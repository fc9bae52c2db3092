// Runs in child games kept between runs: they must give what a fresh run of the level
// gives, run after run and on many threads at once, and a run that cannot play is a
// crash, never a pass.
#include "app/verify/child_game.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/headless_runner.h"
#include "app/verify/run_server.h"

namespace rf::test {
namespace {

const std::string kSolution = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/level_01.input";
const std::string kLevelFile = std::string(ROPEFALL_SOURCE_DIR) + "/assets/scenes/level_01.json";
constexpr long kFrames = 900;

// Gives the reference record by playing the solution script in this process. An empty path picks
// scene 1 by index. A path plays that file, whose record is looked up under kOutsideBuildList, so
// the index given to FirstPlayOf must match how the scene was chosen.
SceneRecord InProcess(const std::string& scenePath) {
  HeadlessOptions run;
  run.sceneIndex = scenePath.empty() ? 1 : 0;
  run.scenePath = scenePath;
  run.inputPath = kSolution;
  run.frames = kFrames;
  run.stopAtOutcome = true;
  return FirstPlayOf(RunHeadless(run).scenes, scenePath.empty() ? 1 : ChildGame::kOutsideBuildList);
}

TEST(ChildGameTest, KeptChildrenPlayAsAFreshRunDoesOnEveryThread) {
  const SceneRecord byIndex = InProcess(""), byFile = InProcess(kLevelFile);
  // Both references must be wins, or runs that all failed alike would agree and prove nothing.
  ASSERT_EQ(byIndex.outcome, "win");
  ASSERT_EQ(byFile.outcome, "win");
  const ChildGame game(ROPEFALL_PROGRAM);
  constexpr int kThreads = 4, kRunsEach = 3;
  // All slots exist before a thread starts, so each thread appends only to its own inner vector
  // and needs no lock. The one game is shared: 4 threads with 3 rounds of two plays make 24 runs.
  std::vector<std::vector<SceneRecord>> played(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int r = 0; r < kRunsEach; ++r) {
        played[t].push_back(game.PlayUntilOutcome(1, "", kSolution, kFrames));
        played[t].push_back(game.PlayUntilOutcome(ChildGame::kOutsideBuildList, kLevelFile, kSolution, kFrames));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& runs : played) {
    for (size_t r = 0; r < runs.size(); ++r) {
      // Each round pushed the index run first, so even positions belong to byIndex and odd ones to
      // byFile.
      const SceneRecord& want = r % 2 ? byFile : byIndex;
      EXPECT_EQ(runs[r].index, want.index);
      EXPECT_EQ(runs[r].outcome, want.outcome);
      EXPECT_EQ(runs[r].stars, want.stars);
    }
  }
}

TEST(ChildGameTest, ARunThatCannotPlayIsACrashAndTheNextRunPlays) {
  const ChildGame game(ROPEFALL_PROGRAM);
  const std::string missing = (std::filesystem::temp_directory_path() / "ropefall-no-such-level.json").string();
  EXPECT_EQ(game.PlayUntilOutcome(ChildGame::kOutsideBuildList, missing, kSolution, kFrames).outcome,
            SceneRecord::kCrashed);
  EXPECT_EQ(game.PlayUntilOutcome(1, "", "/no/such/script.input", kFrames).outcome, SceneRecord::kCrashed);
  // The same game object has just had two failed runs, which must not spoil what it keeps.
  EXPECT_EQ(game.PlayUntilOutcome(1, "", kSolution, kFrames).outcome, "win");
  // A program that is not there plays nothing, and says so.
  EXPECT_EQ(ChildGame("/no/such/program").Play(1, kSolution, kFrames).outcome, SceneRecord::kCrashed);
}

TEST(RunServerTest, ARequestItCannotReadIsACrash) {
  // No text, text cut short, a list in place of an object and two fields of the wrong type: Reply
  // must answer with JSON and not throw.
  for (const char* request : {"", "{", "[1, 2]", R"({"index": "one"})", R"({"index": 1, "input": 7})"}) {
    SCOPED_TRACE(request);
    EXPECT_EQ(nlohmann::json::parse(RunServer::Reply(request)).at("outcome"), SceneRecord::kCrashed);
  }
}

}  // namespace
}  // namespace rf::test
