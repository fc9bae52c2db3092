// Every level of the build list leaves a person room to time the cut: its solution still
// wins with its last cut a few frames early or late. A level whose win rests on one exact
// frame cannot be played by hand, and breaks at the smallest change to the physics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/headless_runner.h"
#include "app/input_script.h"

namespace rf::test {
namespace {

constexpr long kSlack = 3;          // frames either side of the solution's last cut
constexpr long kSettleFrames = 600;  // room after the last event for the weight to land

struct Level {
  int index = 0;
  std::string name;
};
void PrintTo(const Level& level, std::ostream* out) { *out << level.name; }

std::vector<Level> BuildListLevels() {
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/build.json");
  auto scenes = nlohmann::json::parse(in).at("scenes");
  std::vector<Level> levels;
  // Index 0 is the boot scene.
  for (size_t i = 1; i < scenes.size(); ++i) {
    levels.push_back({static_cast<int>(i), std::filesystem::path(scenes[i].get<std::string>()).stem().string()});
  }
  return levels;
}

const char* KindName(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::Press: return "press";
    case InputEvent::Kind::Move: return "move";
    case InputEvent::Kind::Release: return "release";
    case InputEvent::Kind::KeyDown: return "key-down";
    case InputEvent::Kind::KeyUp: return "key-up";
  }
  return "?";
}

// The script with its last press, and every event from there on, moved by `shift` frames.
std::string WithLastCutMoved(const InputScript& script, long shift) {
  const auto& events = script.Events();
  size_t lastPress = events.size();
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].kind == InputEvent::Kind::Press) lastPress = i;
  }
  std::string text;
  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    long frame = e.frame + (i >= lastPress ? shift : 0);
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp) {
      text += std::to_string(frame) + " " + KindName(e.kind) + " " + e.key + "\n";
    } else {
      text += std::to_string(frame) + " " + KindName(e.kind) + " " + std::to_string(e.x) + " " + std::to_string(e.y) + "\n";
    }
  }
  return text;
}

class LevelTimingTest : public ::testing::TestWithParam<Level> {};

TEST_P(LevelTimingTest, ItsLastCutMayComeAFewFramesEarlyOrLate) {
  const Level& level = GetParam();
  const std::string solution = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + level.name + ".input";
  ASSERT_TRUE(std::filesystem::exists(solution)) << "no solution at " << solution;
  const InputScript script = InputScript::Load(solution);
  ASSERT_FALSE(script.Events().empty()) << solution << " has no events";

  for (long shift : {-kSlack, kSlack}) {
    const std::string path = ::testing::TempDir() + "/" + level.name + "_shift_" + std::to_string(shift) + ".input";
    { std::ofstream(path) << WithLastCutMoved(script, shift); }
    HeadlessOptions options;
    options.sceneIndex = level.index;
    options.inputPath = path;
    options.frames = script.LastFrame() + shift + kSettleFrames;
    HeadlessResult result = RunHeadless(options);
    ASSERT_FALSE(result.scenes.empty());
    EXPECT_EQ(result.scenes.front().outcome, "win") << level.name << " with its last cut " << shift << " frames off";
    std::filesystem::remove(path);
  }
}

INSTANTIATE_TEST_SUITE_P(BuildList, LevelTimingTest, ::testing::ValuesIn(BuildListLevels()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rf::test
