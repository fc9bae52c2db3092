#pragma once
// The debug overlay, toggled by F1: the physics world's shapes (bodies by kind, trigger
// zones filled), its joints, and the frame time, drawn over everything else.
#include <string>
#include <vector>

#include "physics/shape_view.h"
#include "render/draw_list.h"

namespace rf {

class Engine;

class DebugOverlay {
 public:
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }
  void Toggle() { _visible = !_visible; }

  // worldToScreen maps world units to design pixels; drawMs is the last frame's drawing
  // time; rendererName says what draws. The times shown are the means of the frames since
  // the figures were last written, a few times a second: readable, and the text's picture
  // is not made anew every frame.
  void Append(Engine& engine, DrawList& list, const Affine2& worldToScreen, bool hasCamera, double drawMs,
              const char* rendererName);

 private:
  static constexpr double kRefreshSeconds = 0.25;

  void Measure(Engine& engine, double drawMs);

  bool _visible = false;
  double _sinceRefresh = 0;
  int _frames = 0;
  double _frameMs = 0, _workMs = 0, _drawMs = 0;  // sums over the frames since the refresh
  std::string _figures;
  // The world's shapes and joints, read again each frame into the same storage.
  std::vector<ShapeView> _shapes;
  std::vector<Vector2> _points;
  std::vector<Vector2> _anchors;
};

}  // namespace rf
