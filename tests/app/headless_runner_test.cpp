/*
 * Checks headless play from script text to printed report. InputScript turns lines into events
 * stamped with a frame and feeds them to Input. RunHeadless plays a scene, hands the engine to an
 * optional callback as frames pass and returns a result with the scenes, failures and log counts.
 * PrintSummary writes that result as text, and ParseSceneLine reads a scene line of it back.
 */
#include "app/headless_runner.h"

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "kernel/engine.h"

namespace rf::test {
namespace {

TEST(InputScriptTest, ReadsEveryEventKindAndTimes) {
  auto script = InputScript::Parse(
      "# a swipe\n"
      "30 press 100 500\n"
      "31 move 300 500.5   # half a pixel\n"
      "32 release 440 500\n"
      "\n"
      "1.5s key-down R\n"
      "91 key-up r\n");
  const auto& e = script.Events();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].kind, InputEvent::Kind::Press);
  EXPECT_EQ(e[1].y, 500.5f);
  // Frames count from 1 and last 1/60 s, so 90 frames have passed at 1.5 s and the 91st begins.
  EXPECT_EQ(e[3].frame, 91) << "1.5 s is the frame that starts at 1.5 s";
  // Key names are folded to lower case, so R and r are one key.
  EXPECT_EQ(e[3].key, "r");
  EXPECT_EQ(script.LastFrame(), 91);

  Input input;
  // The events of a frame go in before BeginFrame, which makes them that frame's pressed and held
  // state.
  script.Feed(30, input);
  input.BeginFrame();
  EXPECT_TRUE(input.PointerPressed());
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), Vector2(100, 500));
  input.BeginFrame();
  EXPECT_FALSE(input.PointerPressed()) << "a press lasts one frame";
  EXPECT_TRUE(input.PointerHeld());
}

TEST(InputScriptTest, AMalformedLineStopsWithItsLineNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 press 10\n", "run.txt: line 1: expected \"press X Y\""},
      {"\n\nten press 1 2\n", "run.txt: line 3: \"ten\" is not a frame number or a time"},
      {"0 press 1 2\n", "run.txt: line 1: a frame is a whole number from 1"},
      {"1000000001 press 1 2\n", "run.txt: line 1: a frame is a whole number from 1 to 1000000000"},
      {"99999999999999999999 press 1 2\n", "run.txt: line 1: \"99999999999999999999\" is not a frame number"},
      {"1e18s press 1 2\n", "run.txt: line 1: a time is at most 16666666s"},
      {"5 jump 1 2\n", "run.txt: line 1: unknown event \"jump\""},
      {"5 move 1 y\n", "run.txt: line 1: \"y\" is not a number"},
      {"5 key-down\n", "run.txt: line 1: expected \"key-down KEY\""},
      {"5\n", "run.txt: line 1: expected an event after the frame"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      InputScript::Parse(text, "run.txt");
      ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
    }
  }
}

TEST(HeadlessRunnerTest, TheSameRunRepeatsFrameByFrame) {
  HeadlessOptions options;
  options.frames = 240;
  options.scenePath = "assets/demo/hanging_chain.json";
  // Records one coordinate of Weight for each frame of a new run, so a difference shows at the
  // frame where it starts. The traces are compared with no tolerance.
  auto trace = [&] {
    std::vector<float> ys;
    RunHeadless(options, [&](Engine& engine, long, const RunSummary&) {
      for (SceneObject* root : engine.Roots()) {
        if (root->Name() == "Weight") ys.push_back(root->GetTransform().Position().x);
      }
    });
    return ys;
  };
  auto first = trace();
  // Two runs that never found Weight would be equal too, so the trace must hold a sample for each
  // of the 240 frames.
  ASSERT_EQ(first.size(), 240u);
  EXPECT_EQ(first, trace());
}

TEST(HeadlessRunnerTest, TheSummaryListsFramesScenesAndLogCounts) {
  HeadlessOptions options;
  options.frames = 120;
  options.scenePath = "assets/demo/falling_body.json";
  auto result = RunHeadless(options);
  std::ostringstream out;
  PrintSummary(result, out);
  EXPECT_EQ(out.str(),
            "frames 120\n"
            "scene -1 assets/demo/falling_body.json: win\n"
            "log info 2 warning 0 error 0\n");
}

TEST(HeadlessRunnerTest, TheFrameWorkLeavesOutTheFirstFrameAndReadsAsOneLine) {
  HeadlessOptions options;
  options.scenePath = "assets/demo/falling_body.json";
  // A run of one frame has nothing left to time, so the sum is exactly 0 and not just small.
  options.frames = 1;
  EXPECT_EQ(RunHeadless(options).frameWorkSeconds, 0) << "the first frame starts the scene";
  options.frames = 30;
  const auto result = RunHeadless(options);
  EXPECT_GT(result.frameWorkSeconds, 0);
  std::ostringstream out;
  PrintFrameWork(result, out);
  EXPECT_TRUE(out.str().starts_with("frame work ") && out.str().ends_with(" ms\n")) << out.str();
}

TEST(HeadlessRunnerTest, ARunStopsAndFailsWhenASceneCannotBeLoaded) {
  HeadlessOptions options;
  options.frames = 120;
  // The path exists but holds no level text, so the load fails before frame 1 and the run ends at
  // once instead of playing 120 empty frames.
  options.scenePath = "assets/demo";  // a folder
  auto result = RunHeadless(options);
  EXPECT_EQ(result.frames, 0);
  ASSERT_EQ(result.loadFailures.size(), 1u);
  EXPECT_EQ(result.loadFailures[0], "assets/demo: is not a regular file");
  EXPECT_TRUE(result.scenes.empty());
}

TEST(HeadlessRunnerTest, AScreenshotThatCannotBeSavedIsCountedAndTheRunGoesOn) {
  const auto folder = std::filesystem::temp_directory_path() / ("ropefall-shots-" + std::to_string(::getpid()));
  // With the name of frame 2's picture taken by a folder, writing it fails whatever rights the
  // user has. Frame 3 must still be saved and all 4 frames played.
  std::filesystem::create_directories(folder / "frame-00002.png");  // a folder where the picture goes
  HeadlessOptions options;
  options.frames = 4;
  options.scenePath = "assets/demo/falling_body.json";
  options.screenshotAt = {2, 3};
  options.screenshotDir = folder.string();
  auto result = RunHeadless(options);
  EXPECT_EQ(result.frames, 4);
  EXPECT_EQ(result.screenshotFailures, 1);
  EXPECT_EQ(result.logError, 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "frame-00003.png"));
  std::filesystem::remove_all(folder);
}

TEST(HeadlessRunnerTest, AWonLevelsSceneLineCarriesItsStarsAndReadsBack) {
  HeadlessResult result;
  result.frames = 10;
  // Stars are printed only for a win that has a count: the loss drops its 1, and -1 means none
  // were counted.
  result.scenes = {{1, "assets/scenes/level_01.json", "win", 3},
                   {2, "assets/scenes/level_02.json", "loss", 1},
                   {-1, "assets/demo/falling_body.json", "win", -1}};
  std::ostringstream out;
  PrintSummary(result, out);
  EXPECT_EQ(out.str(),
            "frames 10\n"
            "scene 1 assets/scenes/level_01.json: win stars 3\n"
            "scene 2 assets/scenes/level_02.json: loss\n"
            "scene -1 assets/demo/falling_body.json: win\n"
            "log info 0 warning 0 error 0\n");
  auto won = ParseSceneLine("scene 1 assets/scenes/level_01.json: win stars 3");
  ASSERT_TRUE(won);
  EXPECT_EQ(won->index, 1);
  EXPECT_EQ(won->path, "assets/scenes/level_01.json");
  EXPECT_EQ(won->outcome, "win");
  EXPECT_EQ(won->stars, 3);
  // A line without stars reads back as -1, which keeps it apart from a win with 0 stars.
  auto plain = ParseSceneLine("scene -1 assets/demo/falling_body.json: none");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->outcome, "none");
  EXPECT_EQ(plain->stars, -1);
  EXPECT_FALSE(ParseSceneLine("frames 10"));
  EXPECT_FALSE(ParseSceneLine("sound pop 2"));
}

TEST(HeadlessRunnerTest, ALevelsFirstPlayIsTheOneCountedAndAMissingPlayIsNone) {
  // Index 2 is played twice. The win comes first, so the later loss and its 2 stars are ignored,
  // and its own -1 becomes 0. Index 3 is absent and still gives a record, with the index that was
  // asked for.
  const std::vector<SceneRecord> scenes = {{0, "assets/scenes/boot.json", "none", -1},
                                           {2, "assets/scenes/level_02.json", "win", -1},
                                           {2, "assets/scenes/level_02.json", "loss", 2}};
  const SceneRecord first = FirstPlayOf(scenes, 2);
  EXPECT_EQ(first.outcome, "win");
  EXPECT_EQ(first.stars, 0) << "a scene that counts no stars counts 0";
  const SceneRecord missing = FirstPlayOf(scenes, 3);
  EXPECT_EQ(missing.index, 3);
  EXPECT_EQ(missing.outcome, "none");
  EXPECT_EQ(missing.stars, 0);
}

}  // namespace
}  // namespace rf::test
