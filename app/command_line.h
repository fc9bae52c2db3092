#pragma once
// The ropefall command line: play in a window, play headless, or check the levels.
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless_runner.h"

namespace rf {

struct CommandLine {
  enum class Mode { Window, Headless, Verify, LinkEncode, Generate, Daily, ServeRuns, SolveLayout } mode = Mode::Window;
  HeadlessOptions headless;
  std::string dataDir;
  // --language LANG: the texts' language for this run (a LanguageList code; empty: the
  // settings' choice, else the device's).
  std::string language;
  int sceneIndex = 0;
  std::string scenePath;
  // A level as a link's text (or "level=TEXT", or a whole address), played instead.
  std::string levelLink;
  // link encode FILE
  std::string linkFile;
  // --edit [FILE]: the level editor, on FILE or on a new level.
  bool edit = false;
  std::string editPath;
  // generate --seed S [--difficulty D] --out DIR; daily --date YYYY-MM-DD --out DIR
  unsigned long long generateSeed = 0;
  double generateDifficulty = 3;
  std::string outDir;
  std::string dailyDate;
  // --solve-layout FILE: the page's solver worker.
  std::string solveLayoutPath;
  std::string searchLevel;
  int searchStars = 0;
  // verify: threads for the levels' checks (0: one per core).
  unsigned verifyJobs = 0;
  // verify --trace: where the target weight goes under an input script.
  int traceIndex = 0;
  std::string scriptPath;  // and with --stats, the one script to map
  long traceFrames = 1200;
  std::string checkLevel;
  bool stats = false;
  std::string plotPath = "docs/difficulty.png";
};

// Returns the parsed line, or throws CLI11's errors (the caller prints them with the app).
int ParseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace rf
