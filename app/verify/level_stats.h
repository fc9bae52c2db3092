#pragma once
// The difficulty of every level, measured by playing it headless: the strokes of its
// shipped solution (cuts and taps), the deciding window (by how many frames the last
// stroke may come earlier or later and still win), and the share of a fixed set of
// random players that win it; the same again for three stars where the level has a
// stars solution.
#include <ostream>
#include <string>
#include <vector>

namespace rf {

struct WindowStat {
  int width = -1;       // frames; -1: not measured (no script, or it does not win)
  bool capped = false;  // wider than the shifts tried
};

struct LevelStatRow {
  int index = 0;  // build index
  std::string name;
  int chapter = 1;
  int cuts = -1, taps = -1;
  WindowStat window;
  double randomWins = 0;  // share of the random players, 0 to 1
  bool hasStars = false;  // a stars solution exists
  int starCuts = -1, starTaps = -1;
  WindowStat starWindow;
  double randomStars = 0;
};

class LevelStats {
 public:
  static constexpr long kMaxShift = 60;  // frames either way
  static constexpr long kSettleFrames = 600;
  static constexpr int kStarsToCount = 3;

  // Every level of the build list, in build order, or only the one `only` names (build
  // index or scene name; throws when there is none such); progress lines go to `progress`.
  std::vector<LevelStatRow> Run(std::ostream& progress, const std::string& only = "");
  // A Markdown table, one row a level.
  static void PrintTable(const std::vector<LevelStatRow>& rows, std::ostream& out);
};

}  // namespace rf
