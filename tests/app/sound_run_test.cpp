// What a level sounds like, from the headless run's summary and the engine's record of
// every sound started: the first level's solution, and the player's two switches.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "flow/settings_handler.h"
#include "kernel/audio/audio.h"
#include "kernel/engine.h"
#include "kernel/preferences.h"

namespace rf::test {
namespace {

// What a run leaves behind for the checks, copied out so that it outlives the engine.
struct SoundRun {
  std::vector<std::string> started;  // names, in order
  std::string summary;
};

class SoundRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder. Ids
    // are reused, so whatever an earlier process left under the same name is cleared first.
    _dataDir = std::filesystem::temp_directory_path() / ("ropefall-sound-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
  }
  void TearDown() override { std::filesystem::remove_all(_dataDir); }

  // The first level played with its solution, on to the win view.
  SoundRun PlayLevelOne(const std::map<std::string, int>& prefs = {}) {
    std::filesystem::remove(_dataDir / "preferences.json");
    Preferences stored((_dataDir / "preferences.json").string());
    for (const auto& [key, value] : prefs) stored.SetInt(key, value);
    stored.Flush();  // the game reads the file
    HeadlessOptions options;
    options.sceneIndex = 1;
    options.frames = 480;
    options.inputPath = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/level_01.input";
    options.dataDir = _dataDir.string();
    SoundRun run;
    auto result = RunHeadless(options, [&](Engine& engine, long, const RunSummary&) {
      run.started.clear();
      for (const auto& played : engine.GetAudio().History()) run.started.push_back(played.name);
    });
    std::ostringstream summary;
    PrintSummary(result, summary);
    run.summary = summary.str();
    return run;
  }

 private:
  std::filesystem::path _dataDir;
};

TEST_F(SoundRunTest, TheFirstLevelsSolutionCutsOnceAndThenWins) {
  SoundRun run = PlayLevelOne();
  EXPECT_EQ(std::count(run.started.begin(), run.started.end(), "cut"), 1);
  EXPECT_EQ(std::count(run.started.begin(), run.started.end(), "tutorial"), 1) << "its hand shows the swipe";
  std::vector<std::string> ending;
  for (const std::string& name : run.started) {
    if (name == "cup_win" || name == "jingle" || name == "loss") ending.push_back(name);
  }
  EXPECT_EQ(ending, (std::vector<std::string>{"cup_win", "jingle"}));
  // The summary lists them after the scene and before the log counts.
  const size_t scene = run.summary.find("scene 1 assets/scenes/level_01.json: win");
  const size_t cut = run.summary.find("\nsound cut 1\n");
  const size_t log = run.summary.find("\nlog info");
  ASSERT_NE(scene, std::string::npos) << run.summary;
  EXPECT_LT(scene, cut);
  EXPECT_LT(cut, log);
  EXPECT_NE(run.summary.find("\nsound music 1\n"), std::string::npos) << run.summary;
  // Every star it picks up chimes once: the first two the rising chime, the third its own.
  const auto record = ParseSceneLine(run.summary.substr(scene, run.summary.find('\n', scene) - scene));
  ASSERT_TRUE(record && record->stars > 0) << run.summary;
  EXPECT_NE(run.summary.find("\nsound star " + std::to_string(std::min(record->stars, 2)) + "\n"), std::string::npos)
      << run.summary;
  EXPECT_EQ(run.summary.find("\nsound star_3 1\n") != std::string::npos, record->stars == 3) << run.summary;
}

// A stored 1 turns a switch off; a missing entry or another value leaves it on. Each switch has to
// leave the other's sounds alone.
TEST_F(SoundRunTest, TheSoundAndMusicSwitchesSilenceTheirOwnPart) {
  struct Case {
    const char* what;
    std::map<std::string, int> prefs;
    bool effects, music;
  };
  const std::vector<Case> cases = {
      {"nothing stored: both on", {}, true, true},
      {"Sound 1", {{SettingsHandler::SoundId, 1}}, false, true},
      {"Music 1", {{SettingsHandler::MusicId, 1}}, true, false},
      {"both 1", {{SettingsHandler::SoundId, 1}, {SettingsHandler::MusicId, 1}}, false, false},
      {"any other value is on", {{SettingsHandler::SoundId, 2}, {SettingsHandler::MusicId, 0}}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoundRun run = PlayLevelOne(c.prefs);
    const bool music = std::count(run.started.begin(), run.started.end(), "music") > 0;
    EXPECT_EQ(music, c.music);
    // Takes the one music start out of the count, so what remains are effects. With effects off
    // and music on the list holds just the music: 1 - 1 = 0.
    EXPECT_EQ(static_cast<int>(run.started.size()) - (music ? 1 : 0) > 0, c.effects) << run.summary;
    EXPECT_EQ(run.summary.find("sound cut") != std::string::npos, c.effects);
  }
}

}  // namespace
}  // namespace rf::test
