#pragma once
// A polyline through a list of points, with a width that runs from the start width to
// the end width along its length, and round corners and caps made of the requested
// numbers of vertices. Points are world positions unless useWorldSpace is off, when
// they are relative to the renderer's object.
#include <vector>

#include "kernel/render/drawable.h"

namespace rf {

class LineRenderer : public Drawable {
  RF_CLASS(LineRenderer, Drawable)

 public:
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  // New points are at the origin; fewer points drop the last ones.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const { return _positions.at(static_cast<size_t>(index)); }
  void SetPosition(int index, Vector3 position) { _positions.at(static_cast<size_t>(index)) = position; }
  const std::vector<Vector3>& Positions() const { return _positions; }
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
  // The points, to refill in place: a line redrawn every frame keeps its storage.
  std::vector<Vector3>& EditPositions() { return _positions; }

  float StartWidth() const { return _startWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  // Follows the start width until an end width of its own is set.
  float EndWidth() const { return _endWidth < 0 ? _startWidth : _endWidth; }
  void SetEndWidth(float width) { _endWidth = width; }
  // Width at a fraction t of the line's length (0 at the first point, 1 at the last).
  float WidthAt(float t) const;

  Color StartColor() const { return _startColor; }
  Color EndColor() const { return _endColor; }
  void SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
  }
  int CornerVertices() const { return _cornerVertices; }
  void SetCornerVertices(int count) { _cornerVertices = count < 0 ? 0 : count; }
  int CapVertices() const { return _capVertices; }
  void SetCapVertices(int count) { _capVertices = count < 0 ? 0 : count; }
  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool on) { _useWorldSpace = on; }

  // The points as drawn: world positions.
  std::vector<Vector3> WorldPositions() const;

  void Draw(DrawContext& ctx) const override;
  Bounds WorldBounds() const override;

 private:
  std::vector<Vector3> _positions;
  float _startWidth = 0.1f;
  float _endWidth = -1;
  Color _startColor{1, 1, 1, 1};
  Color _endColor{1, 1, 1, 1};
  int _cornerVertices = 0;
  int _capVertices = 0;
  bool _useWorldSpace = true;
};

}  // namespace rf
