/*
 * Runs the level headless and samples the target weight from the frame callback until the first
 * play ends. The callback fills the positions; outcome and stars come afterwards from the run's
 * list of scenes, matched by the same index.
 */
#include "app/verify/weight_trace.h"

#include <fmt/format.h>

#include "app/headless_runner.h"
#include "app/run_summary.h"
#include "gameplay/weight.h"
#include "kernel/engine.h"
#include "kernel/transform.h"

namespace rf {

WeightTrace TraceWeight(int buildIndex, const std::string& inputPath, long frames, const std::string& scenePath) {
  constexpr int kOutsideBuildList = -1;  // the index a scene file plays under
  if (!scenePath.empty()) buildIndex = kOutsideBuildList;
  HeadlessOptions run;
  // A scene file is given index 0 here, but the callback and the scene list are matched against
  // -1.
  run.sceneIndex = scenePath.empty() ? buildIndex : 0;
  run.scenePath = scenePath;
  run.music = false;
  run.inputPath = inputPath;
  run.frames = frames;
  WeightTrace trace;
  bool ended = false;
  auto result = RunHeadless(run, [&](Engine& engine, long, const RunSummary& summary) {
    if (ended || engine.ActiveSceneIndex() != buildIndex) return;
    for (Weight* weight : engine.FindActive<Weight>()) {
      if (!weight->IsTargetWeight()) continue;
      const Vector3 at = weight->GetTransform().Position();
      trace.positions.push_back({at.x, at.y});
      break;
    }
    // Set after the sample is taken, so the frame in which the level ends is still recorded.
    ended = !summary.SceneOutcome().empty();
  });
  for (const auto& scene : result.scenes) {
    if (scene.index != buildIndex) continue;
    trace.outcome = scene.outcome;
    trace.stars = std::max(scene.stars, 0);
    // Stopping at the first match keeps the first play when the level was played again.
    break;
  }
  return trace;
}

void PrintTrace(const WeightTrace& trace, std::ostream& out) {
  for (size_t i = 0; i < trace.positions.size(); ++i) {
    out << fmt::format("{} {:.3f} {:.3f}\n", i + 1, trace.positions[i].x, trace.positions[i].y);
  }
  out << "outcome " << trace.outcome << " stars " << trace.stars << "\n";
}

}  // namespace rf
