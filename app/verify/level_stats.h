#pragma once
// The difficulty and fairness of every level, measured by playing it headless: the
// strokes of its shipped solution (cuts and taps), its win map (WinMap: the outcome with
// the deciding stroke earlier or later, and with the start tap moved), and the share of a
// fixed set of random players that win it; the same again for three stars where the level
// has a stars solution.
#include <ostream>
#include <string>
#include <vector>

#include "app/verify/win_map.h"

namespace rf {

struct WindowStat {
  int width = -1;       // frames; -1: not measured (no script, or it does not win)
  bool capped = false;  // wider than the shifts tried
};

struct LevelStatRow {
  int index = 0;  // build index; 0 for a scene file outside the build list
  std::string name;
  int chapter = 1;
  int cuts = -1, taps = -1;
  WindowStat window;  // the plain map's window
  WinMap map{false};
  double randomWins = 0;  // share of the random players, 0 to 1
  bool hasStars = false;  // a stars solution exists
  int starCuts = -1, starTaps = -1;
  WindowStat starWindow;
  WinMap starsMap{true};
  double randomStars = 0;
};

class LevelStats {
 public:
  static constexpr long kSettleFrames = 600;
  static constexpr int kStarsToCount = 3;

  // Every level of the build list, in build order, or only the one `only` names (build
  // index, scene name, or the path of a scene file outside the build list; throws when
  // there is none such); progress lines go to `progress`. With `script`, only that script
  // is mapped, as the stars script when its name ends in ".stars.input".
  std::vector<LevelStatRow> Run(std::ostream& progress, const std::string& only = "", const std::string& script = "");
  // A Markdown table, one row a level, its last column the fairness gates that fail.
  static void PrintTable(const std::vector<LevelStatRow>& rows, std::ostream& out);
  // The win maps, one line each.
  static void PrintMaps(const std::vector<LevelStatRow>& rows, std::ostream& out);
};

}  // namespace rf
