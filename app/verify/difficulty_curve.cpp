/*
 * Turns measured levels into one difficulty figure each, then groups the figures by chapter for a
 * fitted line and a walk over the peaks, and prints the result. Everything is computed from the
 * arguments, and levels keep the order of the rows within their chapter, so the rows must come in
 * build order.
 */
#include "app/verify/difficulty_curve.h"

#include <map>

#include <fmt/format.h>

namespace rf {

double DifficultyCurve::Of(const LevelStatRow& row) {
  // A width of 0 is refused too, as the next line divides by it. With 2 cuts, 1 tap, a 12-frame
  // window and a quarter of random wins the figure is (3 + 5) x 0.75 = 6.
  if (row.window.width <= 0 || row.cuts < 0 || row.taps < 0) return -1;
  return (row.cuts + row.taps + kWindowFrames / row.window.width) * (1 - row.randomWins);
}

std::vector<ChapterCurve> DifficultyCurve::Chapters(const std::vector<LevelStatRow>& rows) {
  std::map<int, std::vector<std::pair<int, double>>> byChapter;  // (build index, figure)
  for (const LevelStatRow& row : rows) {
    const double d = Of(row);
    if (d >= 0) byChapter[row.chapter].emplace_back(row.index, d);
  }
  std::vector<ChapterCurve> curves;
  for (const auto& [chapter, levels] : byChapter) {
    ChapterCurve curve;
    curve.chapter = chapter;
    curve.first = levels.front().first;
    curve.last = levels.back().first;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : levels) {
      n += 1;
      sx += x;
      sy += y;
      sxx += static_cast<double>(x) * x;
      sxy += x * y;
    }
    const double spread = n * sxx - sx * sx;
    // A chapter with one level has no spread: its slope is 0 and the intercept becomes that
    // level's figure.
    curve.slope = spread > 0 ? (n * sxy - sx * sy) / spread : 0;
    curve.intercept = (sy - curve.slope * sx) / n;
    double high = levels.front().second;
    for (size_t i = 1; i < levels.size(); ++i) {
      // An equal figure is no new peak. Figures 3, 5, 5, 4, 6 give peaks at the second and fifth
      // levels, and the second is unrested because 5 follows 5.
      if (levels[i].second <= high) continue;
      high = levels[i].second;
      curve.peaks.push_back(levels[i].first);
      // The chapter's last level needs no rest: the chapter ends there.
      if (i + 1 < levels.size() && levels[i + 1].second >= levels[i].second) curve.unrested.push_back(levels[i].first);
    }
    curves.push_back(curve);
  }
  return curves;
}

void DifficultyCurve::Print(const std::vector<ChapterCurve>& curves, std::ostream& out) {
  for (const ChapterCurve& c : curves) {
    std::string peaks;
    for (int p : c.peaks) {
      if (!peaks.empty()) peaks += ", ";
      peaks += std::to_string(p);
    }
    std::string rests;
    if (c.unrested.empty()) {
      rests = "an easier level follows every peak";
    } else {
      rests = "no rest after";
      for (int p : c.unrested) rests += " " + std::to_string(p);
    }
    out << fmt::format("chapter {} (levels {} to {}): trend {:+.3f} a level, {}; peaks {}; {}\n", c.chapter, c.first,
                       c.last, c.slope, c.slope > 0 ? "rising" : "not rising", peaks.empty() ? "none" : peaks, rests);
  }
}

}  // namespace rf
