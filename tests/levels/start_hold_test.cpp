// A level waits with its start menu: while the menu waits nothing of the level moves
// (bodies, moving anchors, turning bars), and it all sets off once the player starts.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "base/private_folder.h"
#include "gameplay/rope_movement.h"
#include "gameplay/rotate_object.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "levels/build_list.h"

namespace rf::test {
namespace {

struct Pose {
  Vector3 position;
  float angle;
};

// Every body's object and every moving prop, by name and order of discovery.
std::vector<Pose> Poses(Engine& engine) {
  std::vector<Pose> poses;
  auto add = [&](Transform& t) { poses.push_back({t.Position(), t.Angle()}); };
  for (Body* body : engine.FindActive<Body>()) add(body->GetTransform());
  for (RotateObject* bar : engine.FindActive<RotateObject>()) add(bar->GetTransform());
  for (RopeMovement* anchor : engine.FindActive<RopeMovement>()) add(anchor->GetTransform());
  return poses;
}

bool Same(const std::vector<Pose>& a, const std::vector<Pose>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (glm::distance(a[i].position, b[i].position) > 1e-6f || std::abs(a[i].angle - b[i].angle) > 1e-4f) return false;
  }
  return true;
}

// level_09: a turning bar; level_11: a moving anchor; level_13: a fan and a moving anchor.
class StartHoldTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StartHoldTest, NothingMovesUntilTheLevelStartsThenItAllGoes) {
  constexpr long kWait = 240, kTapAt = kWait + 1, kStartsBy = kTapAt + 20;
  const PrivateFolder scratch("ropefall-test");
  const std::string path = scratch.File("hold_" + GetParam() + ".input");
  { std::ofstream(path) << kTapAt << " press 20 20\n" << kTapAt + 1 << " release 20 20\n"; }
  HeadlessOptions options;
  options.sceneIndex = ShippedBuildIndex(GetParam());
  options.inputPath = path;
  options.frames = kStartsBy + 30;
  std::vector<Pose> first, beforeTap, after;
  bool heldThroughout = true;
  RunHeadless(options, [&](Engine& engine, long frame, const RunSummary&) {
    if (frame == 2) first = Poses(engine);  // the ropes are generated in frame 1
    if (frame > 2 && frame <= kTapAt) {
      heldThroughout = heldThroughout && engine.SimulationHeld();
      if (frame == kTapAt) beforeTap = Poses(engine);
    }
    if (frame == kStartsBy + 30) {
      EXPECT_FALSE(engine.SimulationHeld());
      after = Poses(engine);
    }
  });
  std::filesystem::remove(path);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(heldThroughout);
  EXPECT_TRUE(Same(first, beforeTap)) << "something moved while the start menu waited";
  EXPECT_FALSE(Same(beforeTap, after)) << "nothing moved once the level started";
}

INSTANTIATE_TEST_SUITE_P(Props, StartHoldTest, ::testing::Values("level_09", "level_11", "level_13"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rf::test
