/*
 * Builds a whole chart as a draw list in the constructor, which Write can then render to a PNG.
 * The constructor sizes the panels, draws their axes, and lays curves, targets and margin bars
 * over them. Every data point goes through At, which maps a level and a value to pixels with y
 * growing upwards. A negative figure stands for a level that was not measured, and it passes from
 * the helpers to DrawSeries, which leaves a gap.
 */
#include "app/verify/difficulty_plot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/verify/fairness_gates.h"
#include "flow/chapters.h"
#include "render/sdl_backend.h"

namespace rf {
namespace {

const Color kAxis = Color::FromHex("#D9DCE6"), kGrid = Color::FromHex("#D9DCE626"), kPlain = Color::FromHex("#FF7A45"),
            kStars = Color::FromHex("#FFD166"), kTarget = Color::FromHex("#FF4D5E"),
            kChapter = Color::FromHex("#7FD8FF99"), kFigure = Color::FromHex("#3DDC97"),
            kTrend = Color::FromHex("#D9DCE6AA"), kPeak = Color::FromHex("#FF4D5E"),
            kSteady = Color::FromHex("#3DDC97");

// The margins panel spans the shifts tried on either side of the shipped timing.
constexpr float kShiftSpan = WinMap::kReach;

// The -1 must survive the cap, since it tells DrawSeries to leave a gap; a window wider than the
// cap is drawn at the cap.
float Capped(const WindowStat& w, float cap) { return w.width < 0 ? -1 : std::min(static_cast<float>(w.width), cap); }

}  // namespace

// The rows are kept by reference and read only while the constructor runs; Write needs just the
// finished list.
DifficultyPlot::DifficultyPlot(const std::vector<LevelStatRow>& rows) : _rows(rows) {
  _list.size = {kWidth, kHeight};
  _list.clearColor = Color::FromHex("#1E2235");
  // The reach on both sides plus the shipped timing itself.
  const float windowCap = 2 * WinMap::kReach + 1;
  std::vector<float> d;
  float highest = 0;
  for (const LevelStatRow& row : rows) {
    d.push_back(static_cast<float>(DifficultyCurve::Of(row)));
    // An unmeasured level's -1 never raises this, as it starts at 0.
    highest = std::max(highest, d.back());
  }
  // The top is rounded up to an even number so that the last grid line, at steps of 2, falls on
  // it: a highest figure of 8.3 gives 10. Low figures still get a scale of 8.
  const Panel difficulty{90, 1090, kWidth - 40.0f, kHeight - 100.0f, std::max(8.0f, 2 * std::ceil(highest / 2))};
  const Panel window{90, 770, kWidth - 40.0f, 1020, windowCap};
  const Panel margins{90, 410, kWidth - 40.0f, 700, kShiftSpan, -kShiftSpan};
  const Panel random{90, 70, kWidth - 40.0f, 300, 100};
  Label("Ropefall: difficulty along the build order", {kWidth / 2.0f, kHeight - 24.0f}, 24, kAxis, TextAlign::Center);
  DrawPanel(difficulty, "difficulty", "strokes + 60 / window, less the random wins", 2);
  DrawPanel(window, "deciding window", "frames", 20);
  DrawPanel(margins, "window around the shipped timing at 0", "frames, x a hole", 10);
  DrawPanel(random, "random players that win", "%", 20);
  DrawCurves(difficulty, d, DifficultyCurve::Chapters(rows));

  std::vector<float> w, ws, r, rs;
  for (const LevelStatRow& row : rows) {
    w.push_back(Capped(row.window, windowCap));
    ws.push_back(row.hasStars ? Capped(row.starWindow, windowCap) : -1);
    r.push_back(static_cast<float>(100 * row.randomWins));
    rs.push_back(row.hasStars ? static_cast<float>(100 * row.randomStars) : -1);
  }
  const int n = Levels();
  const int perChapter = Chapters::kLevelsPerChapter;
  DrawTarget(window, 1, std::min(n, perChapter), static_cast<float>(FairnessGates::WindowFor(1)), kTarget);
  // While the axis spans a single chapter, n equals perChapter, so this range is empty and
  // DrawTarget draws nothing.
  DrawTarget(window, perChapter + 1, n, static_cast<float>(FairnessGates::WindowFor(2)), kTarget);
  DrawTarget(window, 1, n, static_cast<float>(FairnessGates::kStarsWindow), kStars);
  DrawTarget(random, 1, std::min(n, 10), 20, kTarget);
  DrawSeries(window, w, kPlain);
  DrawSeries(window, ws, kStars);
  DrawSeries(random, r, kPlain);
  DrawSeries(random, rs, kStars);
  DrawMargins(margins);

  const float legendY = kHeight - 60.0f;
  _list.AddLine({120, legendY}, {160, legendY}, 4, kPlain);
  Label("win", {168, legendY}, 16, kAxis, TextAlign::Start);
  _list.AddLine({230, legendY}, {270, legendY}, 4, kStars);
  Label("three stars", {278, legendY}, 16, kAxis, TextAlign::Start);
  _list.AddLine({390, legendY}, {430, legendY}, 2, kTarget);
  Label("target", {438, legendY}, 16, kAxis, TextAlign::Start);
  _list.AddLine({505, legendY}, {545, legendY}, 4, kFigure);
  Label("difficulty", {553, legendY}, 16, kAxis, TextAlign::Start);
  _list.AddLine({645, legendY}, {685, legendY}, 2, kTrend);
  Label("chapter trend", {693, legendY}, 16, kAxis, TextAlign::Start);
  _list.AddLine({828, legendY}, {840, legendY}, 12, kPeak);
  Label("peak", {848, legendY}, 16, kAxis, TextAlign::Start);
  Label(fmt::format("window capped at {} frames", static_cast<int>(windowCap)), {kWidth - 40.0f, legendY}, 14, kAxis,
        TextAlign::End);
}

int DifficultyPlot::Levels() const {
  const int per = Chapters::kLevelsPerChapter, n = static_cast<int>(_rows.size());
  // Rounds up to full chapters, with at least one even for no rows. If a chapter had 10 levels, 11
  // rows would span 20.
  return std::max(1, (n + per - 1) / per) * per;
}

Vector2 DifficultyPlot::At(const Panel& p, float level, float value) const {
  // Whole chapters, so that a chapter keeps its place while it fills.
  const float n = static_cast<float>(std::max(Levels(), 2));
  // Level 1 lands on the left edge and the last level on the right. Nothing is clamped here, so
  // callers cap what could leave the panel. In the margins panel, which runs from 410 to 700 with
  // equal spans either way, value 0 sits at 555.
  return {p.left + (level - 1) / (n - 1) * (p.right - p.left),
          p.bottom + (value - p.yMin) / (p.yMax - p.yMin) * (p.top - p.bottom)};
}

void DifficultyPlot::Label(const std::string& text, Vector2 at, float size, Color color, TextAlign horizontal,
                           TextAlign vertical) {
  TextRun run;
  run.text = text;
  run.fontSize = size;
  run.color = color;
  const float w = 600, h = size * 1.5f;
  // The anchor becomes a box 600 wide, placed so that the alignment inside it puts the text at the
  // anchor. As y grows upwards, a vertical Start hangs the box below the anchor. Size 16 centred
  // at y 100 fills 88 to 112.
  const float x0 = horizontal == TextAlign::Start ? at.x : horizontal == TextAlign::End ? at.x - w : at.x - w / 2;
  const float y0 = vertical == TextAlign::Start ? at.y - h : vertical == TextAlign::End ? at.y : at.y - h / 2;
  run.rectMin = {x0, y0};
  run.rectMax = {x0 + w, y0 + h};
  run.horizontal = horizontal;
  run.vertical = vertical;
  _list.AddText(run);
}

void DifficultyPlot::DrawPanel(const Panel& p, const std::string& title, const std::string& unit, float step) {
  // The small slack keeps the top grid line when repeated adding of the step ends slightly above
  // yMax.
  for (float v = p.yMin; v <= p.yMax + 0.01f; v += step) {
    const float y = At(p, 1, v).y;
    _list.AddLine({p.left, y}, {p.right, y}, 1, kGrid);
    Label(fmt::format("{:.0f}", v), {p.left - 10, y}, 14, kAxis, TextAlign::End);
  }
  _list.AddLine({p.left, p.bottom}, {p.right, p.bottom}, 2, kAxis);
  _list.AddLine({p.left, p.bottom}, {p.left, p.top}, 2, kAxis);
  Label(title + " (" + unit + ")", {p.left, p.top + 14}, 16, kAxis, TextAlign::Start);
  const int n = Levels();
  for (int level = 1; level <= n; ++level) {
    const float x = At(p, static_cast<float>(level), 0).x;
    _list.AddLine({x, p.bottom}, {x, p.bottom - 5}, 1, kAxis);
    if (level == 1 || level % 5 == 0) Label(std::to_string(level), {x, p.bottom - 16}, 13, kAxis, TextAlign::Center);
  }
  for (int first = 1; first <= n; first += Chapters::kLevelsPerChapter) {
    if (first > 1) {
      // Half a level before the chapter's first one, so the divider falls between two levels and
      // not on a data point.
      const float x = At(p, static_cast<float>(first) - 0.5f, 0).x;
      _list.AddLine({x, p.bottom}, {x, p.top}, 2, kChapter);
    }
    const int chapter = Chapters::Of(first);
    const float x = At(p, static_cast<float>(first) + 0.2f, 0).x;
    Label(fmt::format("chapter {}", chapter), {x, p.top - 4}, 13, kChapter, TextAlign::Start, TextAlign::Start);
  }
}

void DifficultyPlot::DrawSeries(const Panel& p, const std::vector<float>& values, Color color) {
  // A value below 0 is a level not measured: the line breaks there.
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] < 0) continue;
    const Vector2 here = At(p, static_cast<float>(i + 1), values[i]);
    // A segment needs both its ends measured; the last value has no next one to join.
    if (i + 1 < values.size() && values[i + 1] >= 0) {
      _list.AddLine(here, At(p, static_cast<float>(i + 2), values[i + 1]), 3, color);
    }
    _list.AddLine(here - Vector2(4, 0), here + Vector2(4, 0), 8, color);
  }
}

void DifficultyPlot::DrawCurves(const Panel& p, const std::vector<float>& values,
                                const std::vector<ChapterCurve>& curves) {
  DrawSeries(p, values, kFigure);
  for (const ChapterCurve& c : curves) {
    // The trend and the peaks are placed by build index, while DrawSeries places a figure by its
    // position in the rows. They line up only if row i holds build index i + 1.
    auto line = [&](int index) {
      const float y = static_cast<float>(c.intercept + c.slope * index);
      // The fitted line may run below 0 or above the panel, so each end is clamped; the dashes
      // then join the clamped ends.
      return At(p, static_cast<float>(index), std::clamp(y, 0.0f, p.yMax));
    };
    const Vector2 a = line(c.first), b = line(c.last);
    constexpr int kDashes = 24;
    // Each second piece of the 24 is skipped, which leaves 12 dashes.
    for (int i = 0; i < kDashes; i += 2) {
      _list.AddLine(a + (b - a) * (static_cast<float>(i) / kDashes),
                    a + (b - a) * (static_cast<float>(i + 1) / kDashes), 2, kTrend);
    }
    Label(fmt::format("trend {:+.2f} a level", c.slope), {a.x + 6, p.top - 24}, 13, kTrend, TextAlign::Start,
          TextAlign::Start);
    for (int peak : c.peaks) {
      // The peak is used as an index just below, so one outside the values is passed over.
      if (peak < 1 || static_cast<size_t>(peak) > values.size()) continue;
      const float v = values[static_cast<size_t>(peak - 1)];
      const Vector2 at = At(p, static_cast<float>(peak), v);
      _list.AddLine(at - Vector2(6, 0), at + Vector2(6, 0), 12, kPeak);
    }
  }
}

void DifficultyPlot::DrawTarget(const Panel& p, int firstLevel, int lastLevel, float value, Color color) {
  if (lastLevel < firstLevel) return;
  // The 0.4 on each side gives even a one-level range some length, and the clamps below keep it
  // inside the panel at the first and last levels.
  Vector2 a = At(p, static_cast<float>(firstLevel) - 0.4f, value),
          b = At(p, static_cast<float>(lastLevel) + 0.4f, value);
  a.x = std::max(a.x, p.left);
  b.x = std::min(b.x, p.right);
  constexpr float kDash = 10;
  // Dashes start every 20 pixels, and the last is cut at the range's end.
  for (float x = a.x; x < b.x; x += 2 * kDash) _list.AddLine({x, a.y}, {std::min(x + kDash, b.x), a.y}, 2, color);
}

void DifficultyPlot::DrawMargins(const Panel& p) {
  const int n = Levels();
  // The gates' margins: the shipped timing this far inside each edge.
  for (const float side : {-1.0f, 1.0f}) {
    // Drawn once for each sign, so both the early and the late edge have a line to clear.
    DrawTarget(p, 1, n, side * FairnessGates::kMargin, kTarget);
    DrawTarget(p, 1, n, side * FairnessGates::kStarsMargin, kStars);
  }
  // Below the axis, under the level numbers that DrawPanel writes 16 pixels down.
  const float startY = p.bottom - 34;
  Label(fmt::format("start tap moved ±{} frames: green the same outcome, x another", WinMap::kStartReach),
        {p.left, startY - 16}, 12, kAxis, TextAlign::Start);
  for (size_t i = 0; i < _rows.size(); ++i) {
    const float level = static_cast<float>(i + 1);
    // The plain bar sits 0.18 of a level to the left and the stars bar as far to the right, so the
    // two do not cover each other.
    DrawMarginBar(p, level - 0.18f, _rows[i].map, FairnessGates::kHoleReach, kPlain);
    DrawStartMark(At(p, level - 0.18f, 0).x, startY, _rows[i].map);
    if (!_rows[i].hasStars) continue;
    DrawMarginBar(p, level + 0.18f, _rows[i].starsMap, FairnessGates::kStarsHoleReach, kStars);
    DrawStartMark(At(p, level + 0.18f, 0).x, startY, _rows[i].starsMap);
  }
}

void DifficultyPlot::DrawMarginBar(const Panel& p, float level, const WinMap& map, int holeReach, Color color) {
  if (!map.Measured()) return;
  if (map.Window() == 0) {
    Cross(At(p, level, 0), 7, kPeak);  // the shipped timing itself does not win
    return;
  }
  const float early = -static_cast<float>(map.EarlyMargin()), late = static_cast<float>(map.LateMargin());
  // Half a frame is added at both ends because the shipped frame counts too: margins of 3 and 5
  // draw from -3.5 to 5.5, nine frames, and margins of 0 still show one.
  _list.AddLine(At(p, level, early - 0.5f), At(p, level, late + 0.5f), 6, color);
  for (const int hole : map.HoleShifts(holeReach)) Cross(At(p, level, static_cast<float>(hole)), 6, kPeak);
}

void DifficultyPlot::DrawStartMark(float x, float y, const WinMap& map) {
  if (!map.Measured()) return;
  // The cross is for any change of outcome; the short bar means that the moved taps made no
  // difference.
  if (map.StartChanges()) {
    Cross({x, y}, 6, kPeak);
    return;
  }
  _list.AddLine({x - 3, y}, {x + 3, y}, 6, kSteady);
}

void DifficultyPlot::Cross(Vector2 at, float size, Color color) {
  _list.AddLine(at - Vector2(size, size), at + Vector2(size, size), 3, color);
  _list.AddLine(at - Vector2(size, -size), at + Vector2(size, -size), 3, color);
}

bool DifficultyPlot::Write(const std::string& path, std::string& error) const {
  try {
    auto backend = SdlBackend::Offscreen(kWidth, kHeight);
    backend->Render(_list);
    Bitmap bitmap;
    // The PNG is written only once the pixels were read, so `error` keeps the reason of the step
    // that failed first.
    return backend->ReadPixels(bitmap, error) && WritePng(path, bitmap, error);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace rf
