#pragma once
// A level's difficulty as one figure made of what --stats measures, and the shape of each
// chapter's curve: its trend (the slope of a least-squares line through the chapter's
// figures) and its peaks (levels harder than every earlier level of the chapter), each of
// which should be followed by an easier level, a rest.
#include <ostream>
#include <vector>

#include "app/verify/level_stats.h"

namespace rf {

struct ChapterCurve {
  int chapter = 1;
  int first = 0, last = 0;    // build indices of the chapter's first and last measured levels
  double slope = 0;           // difficulty a level
  double intercept = 0;       // the line's value at build index 0
  std::vector<int> peaks;     // build indices, in order
  std::vector<int> unrested;  // peaks followed by a level at least as hard
};

class DifficultyCurve {
 public:
  // The window that adds one stroke's worth: a 60-frame window adds 1, a 12-frame one 5.
  static constexpr double kWindowFrames = 60;

  // (cuts + taps + kWindowFrames / window) x (1 - random wins), from the plain solution;
  // -1 for a level whose window was not measured.
  static double Of(const LevelStatRow& row);
  // One curve a chapter, in chapter order; levels without a figure are left out.
  static std::vector<ChapterCurve> Chapters(const std::vector<LevelStatRow>& rows);
  // One line a chapter: the trend, the peaks and their rests.
  static void Print(const std::vector<ChapterCurve>& curves, std::ostream& out);
};

}  // namespace rf
