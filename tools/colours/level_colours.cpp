#include "tools/colours/level_colours.h"

#include <filesystem>
#include <stdexcept>

#include "app/headless_runner.h"
#include "kernel/engine.h"

namespace rf::colours {

LevelShot LevelColours::Take(int buildIndex, long frame, const std::string& scratch) {
  const auto folder = std::filesystem::path(scratch) / ("level-" + std::to_string(buildIndex));
  std::filesystem::remove_all(folder);
  LevelShot shot;
  HeadlessOptions run;
  run.dataDir = (folder / "data").string();
  run.sceneIndex = buildIndex;
  run.frames = frame;
  run.screenshotAt = {frame};
  run.screenshotDir = folder.string();
  const HeadlessResult result = RunHeadless(run, [&](Engine& engine, long at) {
    if (at != frame) return;
    shot.path = engine.ActiveScenePath();
    const Vector2 size = engine.ScreenSize();
    shot.spots = KindFinder::Find(engine, static_cast<int>(size.x), static_cast<int>(size.y));
  });
  if (!result.loadFailures.empty()) throw std::runtime_error(result.loadFailures.front());
  std::string error;
  const bool read = ReadImage(ScreenshotPath(folder.string(), frame), shot.picture, error);
  std::filesystem::remove_all(folder);
  if (!read) throw std::runtime_error("level " + std::to_string(buildIndex) + ": no screenshot: " + error);
  return shot;
}

}  // namespace rf::colours
