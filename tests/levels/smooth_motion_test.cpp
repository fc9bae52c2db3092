// The weight falls smoothly on screen: drawn at a new place in every frame, and the
// distance it moves from one frame to the next changes gently, though physics steps
// every 0.02 s and frames come every 1/60 s.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_runner.h"
#include "gameplay/weight.h"
#include "kernel/engine.h"

namespace rf::test {
namespace {

constexpr long kCutDone = 82;     // the solution's swipe ends before frame 81
constexpr long kFallFrames = 24;  // the weight falls freely for a while after the cut

TEST(SmoothMotionTest, LevelOnesWeightIsDrawnAtANewPlaceEveryFrameAndMovesSmoothly) {
  HeadlessOptions options;
  options.sceneIndex = 1;
  options.inputPath = std::string(ROPEFALL_SOURCE_DIR) + "/assets/solutions/level_01.input";
  options.frames = kCutDone + kFallFrames;
  std::vector<Vector3> drawn;
  RunHeadless(options, [&](Engine& engine, long frame, const RunSummary&) {
    if (frame < kCutDone) return;
    // What the frame drew: the pose after the frame, as the renderer saw it.
    if (Weight* weight = engine.FindFirstActive<Weight>()) drawn.push_back(weight->GetTransform().Position());
  });
  ASSERT_GE(drawn.size(), static_cast<size_t>(kFallFrames));

  std::vector<float> steps;
  for (size_t i = 1; i < drawn.size(); ++i) steps.push_back(glm::length(drawn[i] - drawn[i - 1]));
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_GT(steps[i], 1e-4f) << "frame " << kCutDone + static_cast<long>(i) + 1 << " repeats the last one";
  }
  for (size_t i = 1; i < steps.size(); ++i) {
    // Falling, each frame's move is a little longer than the last: never twice or half.
    float ratio = steps[i] / std::max(steps[i - 1], 1e-6f);
    EXPECT_GT(ratio, 0.6f) << "frame " << kCutDone + static_cast<long>(i) + 1;
    EXPECT_LT(ratio, 1.6f) << "frame " << kCutDone + static_cast<long>(i) + 1;
  }
}

}  // namespace
}  // namespace rf::test
