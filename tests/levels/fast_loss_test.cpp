// A lost level says so at once and is back quickly: a target weight thrown off the
// screen, or left resting short of the cup, loses at once; "TRY AGAIN" shows, and the
// level reloads within a second of the loss.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/headless_runner.h"
#include "app/run_summary.h"
#include "base/private_folder.h"
#include "gameplay/weight.h"
#include "kernel/camera.h"
#include "kernel/engine.h"
#include "kernel/ui/text_label.h"
#include "levels/build_list.h"

namespace rf::test {
namespace {

// Frames of one play of a level, from its first frame: -1 for what did not happen.
struct LossTimes {
  long leftScreen = -1;  // the target weight's circle lies wholly outside the view
  long lost = -1;        // the scene's outcome became "loss"
  long tryAgain = -1;    // "TRY AGAIN" shows
  long reloaded = -1;    // the next scene began
};

bool OutsideView(Engine& engine, Weight& weight) {
  Camera* camera = engine.MainCamera();
  if (!camera) return false;
  const Vector2 half = camera->ViewSize() * 0.5f;
  const Vector3 centre = camera->GetTransform().Position();
  const Vector3 at = weight.GetTransform().Position();
  constexpr float kRadius = 0.4f;  // the weight template's circle
  return at.x + kRadius < centre.x - half.x || at.x - kRadius > centre.x + half.x ||
         at.y + kRadius < centre.y - half.y || at.y - kRadius > centre.y + half.y;
}

bool TryAgainShows(Engine& engine) {
  for (TextLabel* label : engine.FindActive<TextLabel>()) {
    if (label->Text() == "TRY AGAIN") return true;
  }
  return false;
}

LossTimes Play(int buildIndex, const std::string& name, const std::string& script, long frames) {
  const PrivateFolder scratch("ropefall-test");
  const std::string path = scratch.File("loss_" + name + ".input");
  { std::ofstream(path) << script; }
  HeadlessOptions options;
  options.sceneIndex = buildIndex;
  options.inputPath = path;
  options.frames = frames;
  LossTimes times;
  RunHeadless(options, [&](Engine& engine, long frame, const RunSummary& summary) {
    if (times.reloaded >= 0) return;
    if (summary.History().size() > 1) {
      times.reloaded = frame;
      return;
    }
    for (Weight* weight : engine.FindActive<Weight>()) {
      if (weight->IsTargetWeight() && times.leftScreen < 0 && OutsideView(engine, *weight)) times.leftScreen = frame;
    }
    if (times.lost < 0 && summary.SceneOutcome() == "loss") times.lost = frame;
    if (times.tryAgain < 0 && TryAgainShows(engine)) times.tryAgain = frame;
  });
  std::filesystem::remove(path);
  return times;
}

constexpr std::string_view kStartTap = "1 press 20 20\n2 release 20 20\n";
constexpr float kRimX = 0.75f;  // the first level's cup stands at x 0 with its right wall at 0.72

TEST(FastLossTest, AWeightThrownOffTheScreenLosesWithinHalfASecondAndTheLevelIsBackWithinASecond) {
  // level_03: the rope cut low on the swing rising to the right throws the weight out past the
  // right edge.
  const LossTimes t =
      Play(ShippedBuildIndex("level_03"), "thrown",
           std::string(kStartTap) + "86 press 180 690\n87 move 270 690\n88 move 360 690\n89 release 360 690\n", 600);
  ASSERT_GE(t.leftScreen, 0) << "the weight never left the screen";
  ASSERT_GE(t.lost, 0) << "the level was not lost";
  EXPECT_LE(t.lost - t.leftScreen, 30);
  EXPECT_EQ(t.tryAgain, t.lost);
  ASSERT_GE(t.reloaded, 0);
  EXPECT_LE(t.reloaded - t.lost, 60);
}

// The first level with its rope and weight moved over the cup's right wall: cut, the
// weight drops onto the rim and stays there.
std::string RimScene(const PrivateFolder& scratch) {
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/scenes/level_01.json");
  auto scene = nlohmann::json::parse(in);
  for (auto& object : scene.at("objects")) {
    if (object.value("name", "") == "Rope" || object.value("id", "") == "weight") object["position"][0] = kRimX;
  }
  const std::string path = scratch.File("loss_rim.json");
  std::ofstream(path) << scene.dump();
  return path;
}

TEST(FastLossTest, AWeightLeftRestingOnACupsRimLosesWithinTwoSecondsOfLanding) {
  const PrivateFolder scratch("ropefall-test");
  const std::string scene = RimScene(scratch);
  const std::string script = std::string(kStartTap) + "40 press 273 690\n41 move 313 690\n42 release 353 690\n";
  const std::string path = scratch.File("loss_rim.input");
  { std::ofstream(path) << script; }
  HeadlessOptions options;
  options.scenePath = scene;
  options.inputPath = path;
  options.frames = 700;
  std::vector<Vector3> track;  // the target weight by frame, until the loss
  long lost = -1;
  RunHeadless(options, [&](Engine& engine, long frame, const RunSummary& summary) {
    if (lost >= 0 || summary.History().size() > 1) return;
    for (Weight* weight : engine.FindActive<Weight>()) {
      if (weight->IsTargetWeight()) track.push_back(weight->GetTransform().Position());
    }
    if (summary.SceneOutcome() == "loss") lost = frame;
  });
  std::filesystem::remove(path);
  std::filesystem::remove(scene);
  ASSERT_GE(lost, 0) << "the weight on the rim never lost the level";
  ASSERT_FALSE(track.empty());
  // It landed when it came to within a hair of where it lay at the loss, for good.
  long landed = static_cast<long>(track.size());
  while (landed > 0 && glm::distance(track[static_cast<size_t>(landed - 1)], track.back()) < 0.05f) --landed;
  EXPECT_NEAR(track.back().x, kRimX, 0.3f) << "not on the cup's rim";
  EXPECT_LE(lost - landed, 120) << "landed in frame " << landed << ", lost in frame " << lost;
}

}  // namespace
}  // namespace rf::test
