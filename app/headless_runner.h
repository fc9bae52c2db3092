#pragma once
// Runs the game without a window on a fixed 1/60 s frame, driven by an input script,
// and prints the run's summary.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace rf {

class Engine;
class RunSummary;

struct HeadlessOptions {
  long frames = 600;
  std::string inputPath;
  std::string dataDir;   // empty: a fresh temporary folder, removed afterwards
  std::string language;  // empty: the stored choice, else English (a run ignores the device)
  unsigned seed = 1;
  int sceneIndex = 0;
  std::string scenePath;       // runs this file instead of the build list's scene
  std::string levelLink;       // runs this level link instead (kernel/level_link.h)
  bool stopAtOutcome = false;  // end the run once the first scene reports its outcome
  bool frameWork = false;      // also print the frames' work time after the summary
  bool music = true;           // false: the player's music switch is off for the run, so the track is never read
  bool sounds = true;          // false: the sound switch is off too, and no effect is made or read beforehand
  bool edit = false;           // runs the level editor instead, on editPath, the level link or a new level
  std::string editPath;
  std::vector<long> screenshotAt;
  std::string screenshotDir = ".";
  int screenshotScale = 1;  // screenshots this many times the design area's 540x960
};

struct SceneRecord {
  // What a measuring parent records for a child run that crashed or never started, so
  // that a broken run never passes for a level that simply was not finished.
  static constexpr const char* kCrashed = "crash";

  int index;
  std::string path;
  std::string outcome;  // "win", "loss" or "none" (kCrashed from a child run)
  int stars = -1;       // stars collected; -1 in a scene that counts none
};

struct HeadlessResult {
  long frames = 0;
  std::vector<SceneRecord> scenes;
  std::vector<std::pair<std::string, int>> sounds;  // starts by sound, in order of the first
  int logInfo = 0, logWarning = 0, logError = 0;
  // Scene loads that failed; the run stops at the first, and then it failed.
  std::vector<std::string> loadFailures;
  // Screenshots asked for that could not be saved (each is in the log); the run failed.
  int screenshotFailures = 0;
  // The time the frames took inside the engine, the first frame left out (it starts the
  // scene): what a run's frames cost, without the program's start or its summary.
  double frameWorkSeconds = 0;
};

// Called after each frame with the engine, the frame's number and the run's summary so far.
using AfterFrame = std::function<void(Engine&, long, const RunSummary&)>;

// Throws on a run that cannot start (bad input script, missing build list, a level link
// that cannot be decoded: LevelLinkError).
HeadlessResult RunHeadless(const HeadlessOptions& options, const AfterFrame& afterFrame = {});
// Where the screenshot of a frame goes: FOLDER/frame-00120.png.
std::string ScreenshotPath(const std::string& folder, long frame);
void PrintSummary(const HeadlessResult& result, std::ostream& out);
// "frame work MILLISECONDS", the result's frame work.
void PrintFrameWork(const HeadlessResult& result, std::ostream& out);
// Reads back a summary's scene line, "scene INDEX PATH: OUTCOME[ stars K]"; none for
// any other line.
std::optional<SceneRecord> ParseSceneLine(const std::string& line);
// The first play of build index `index` among a run's scenes, its stars counted from 0;
// outcome "none" when the run never played it.
SceneRecord FirstPlayOf(const std::vector<SceneRecord>& scenes, int index);

}  // namespace rf
