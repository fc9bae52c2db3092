#pragma once
// docs/difficulty.png: the measured difficulty along the build order, in four panels
// (the difficulty figure with each chapter's trend line and peaks; the deciding window in
// frames; where the window lies around the shipped timing, with its holes and whether
// moving the start tap changes the outcome; the share of random players that win), one
// line for the plain win and one for three stars, the chapters marked and the targets
// dashed.
#include <string>
#include <vector>

#include "app/verify/difficulty_curve.h"
#include "app/verify/level_stats.h"
#include "render/draw_list.h"

namespace rf {

class DifficultyPlot {
 public:
  static constexpr int kWidth = 1200, kHeight = 1420;

  explicit DifficultyPlot(const std::vector<LevelStatRow>& rows);
  const DrawList& List() const { return _list; }
  // Renders offscreen and writes the PNG; false with the reason in `error`.
  bool Write(const std::string& path, std::string& error) const;

 private:
  struct Panel {
    float left, bottom, right, top;  // pixels, origin at the bottom left
    float yMax;
    float yMin = 0;
  };
  void DrawPanel(const Panel& p, const std::string& title, const std::string& unit, float step);
  void DrawSeries(const Panel& p, const std::vector<float>& values, Color color);
  void DrawCurves(const Panel& p, const std::vector<float>& values, const std::vector<ChapterCurve>& curves);
  void DrawTarget(const Panel& p, int firstLevel, int lastLevel, float value, Color color);
  // Each level's window as a bar from its early to its late edge, the shipped timing at 0,
  // its holes crossed out; under it a mark where moving the start tap changes the outcome.
  void DrawMargins(const Panel& p);
  void DrawMarginBar(const Panel& p, float level, const WinMap& map, int holeReach, Color color);
  void DrawStartMark(float x, float y, const WinMap& map);
  void Cross(Vector2 at, float size, Color color);
  int Levels() const;  // levels the x axis spans
  Vector2 At(const Panel& p, float level, float value) const;
  void Label(const std::string& text, Vector2 at, float size, Color color, TextAlign horizontal,
             TextAlign vertical = TextAlign::Center);

  const std::vector<LevelStatRow>& _rows;
  DrawList _list;
};

}  // namespace rf
