#include "app/verify/in_process_game.h"

#include <filesystem>

#include "base/log.h"

namespace rf {

SceneRecord InProcessGame::Run(int buildIndex, const std::string& scenePath, const std::string& inputPath, long frames,
                               bool stopAtOutcome) const {
  const bool file = !scenePath.empty();
  const int index = file ? kOutsideBuildList : buildIndex;
  SceneRecord record{index, "", SceneRecord::kCrashed, 0};
  try {
    HeadlessOptions run;
    run.sceneIndex = file ? 0 : buildIndex;
    run.scenePath = file ? std::filesystem::absolute(scenePath).lexically_normal().string() : "";
    run.inputPath = inputPath;
    run.frames = frames;
    run.stopAtOutcome = stopAtOutcome;
    // Nothing listens: reading the track, or making the sounds, would be most of a short run.
    run.music = false;
    run.sounds = false;
    const HeadlessResult result = RunHeadless(run);
    if (result.loadFailures.empty()) record = FirstPlayOf(result.scenes, index);
  } catch (const std::exception&) {
    // A run that cannot start is a crashed run, as a failed child was.
  }
  // The captured lines would grow with every run.
  Log::ClearCaptured();
  return record;
}

}  // namespace rf
