// Every level of the build list leaves a person room to time the cut: its solution still
// wins with its last cut a few frames early or late. A level whose win rests on one exact
// frame cannot be played by hand, and breaks at the smallest change to the physics.
// And a level is the same puzzle however long the player reads the start menu: its
// solution wins after any wait before its first input.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "app/input_script.h"
#include "base/private_folder.h"
#include "levels/build_list.h"

namespace rf::test {
namespace {

constexpr long kSlack = 3;           // frames either side of the solution's last cut
constexpr long kSettleFrames = 600;  // room after the last event for the weight to land

using Level = ShippedLevel;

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

// The script with every event from the `from`th on moved by `shift` frames.
std::string Shifted(const InputScript& script, size_t from, long shift) {
  const auto& events = script.Events();
  std::string text;
  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    long frame = e.frame + (i >= from ? shift : 0);
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp) {
      text += std::to_string(frame) + " " + KindName(e.kind) + " " + e.key + "\n";
    } else {
      text +=
          std::to_string(frame) + " " + KindName(e.kind) + " " + std::to_string(e.x) + " " + std::to_string(e.y) + "\n";
    }
  }
  return text;
}

// The script with its last press, and every event from there on, moved by `shift` frames.
std::string WithLastCutMoved(const InputScript& script, long shift) {
  const auto& events = script.Events();
  size_t lastPress = events.size();
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].kind == InputEvent::Kind::Press) lastPress = i;
  }
  return Shifted(script, lastPress, shift);
}

// The level's outcome when played with this script text for `frames` frames.
std::string Outcome(const Level& level, const std::string& name, const std::string& text, long frames) {
  // A folder of this run's own: the same test of another checkout may run beside it.
  const PrivateFolder scratch("ropefall-test");
  const std::string path = scratch.File(level.name + "_" + name + ".input");
  { std::ofstream(path) << text; }
  HeadlessOptions options;
  options.sceneIndex = level.index;
  options.inputPath = path;
  options.frames = frames;
  HeadlessResult result = RunHeadless(options);
  return result.scenes.empty() ? "no scene" : result.scenes.front().outcome;
}

InputScript Solution(const Level& level) {
  const std::string solution = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/" + level.name + ".input";
  if (!std::filesystem::exists(solution)) throw std::runtime_error("no solution at " + solution);
  return InputScript::Load(solution);
}

class LevelTimingTest : public ::testing::TestWithParam<Level> {};

TEST_P(LevelTimingTest, ItsLastCutMayComeAFewFramesEarlyOrLate) {
  const Level& level = GetParam();
  const InputScript script = Solution(level);
  ASSERT_FALSE(script.Events().empty()) << level.name << " has no events";
  for (long shift : {-kSlack, kSlack}) {
    EXPECT_EQ(Outcome(level, "shift_" + std::to_string(shift), WithLastCutMoved(script, shift),
                      script.LastFrame() + shift + kSettleFrames),
              "win")
        << level.name << " with its last cut " << shift << " frames off";
  }
}

TEST_P(LevelTimingTest, ItsSolutionWinsHoweverLongTheMenuWaits) {
  const Level& level = GetParam();
  const InputScript script = Solution(level);
  // Nothing, five seconds and a minute before the first input.
  for (long wait : {0L, 300L, 3600L}) {
    EXPECT_EQ(Outcome(level, "wait_" + std::to_string(wait), Shifted(script, 0, wait),
                      script.LastFrame() + wait + kSettleFrames),
              "win")
        << level.name << " after waiting " << wait << " frames";
  }
}

INSTANTIATE_TEST_SUITE_P(BuildList, LevelTimingTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rf::test
