#pragma once
// A trail behind a moving object: while emitting, the object's world position is
// recorded whenever it has moved far enough; every recorded point lives for the trail's
// time and then goes. The drawing runs from the object (newest) to the oldest point,
// its width and colour going from the start values to the end values with age, so the
// tail fades. Turning emission off and on again starts a new piece, never joined to
// the old one that is still fading.
#include <vector>

#include "kernel/render/drawable.h"

namespace rf {

class TrailRenderer : public Drawable {
  RF_CLASS(TrailRenderer, Drawable)

 public:
  TrailRenderer() { _points.reserve(kPointsAtStart); }  // the first swipe of a level allocates nothing
  struct Point {
    Vector3 position;
    double time = 0;           // scaled time when recorded
    bool startsPiece = false;  // not joined to the point before
  };

  bool Emitting() const { return _emitting; }
  void SetEmitting(bool emitting);
  float Time() const { return _time; }  // seconds a point lives
  void SetTime(float seconds) { _time = seconds; }
  float StartWidth() const { return _startWidth; }
  float EndWidth() const { return _endWidth; }
  void SetWidths(float start, float end) {
    _startWidth = start;
    _endWidth = end;
  }
  void SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
  }
  float MinVertexDistance() const { return _minVertexDistance; }
  void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
  void SetCornerVertices(int count) { _cornerVertices = count < 0 ? 0 : count; }
  void SetCapVertices(int count) { _capVertices = count < 0 ? 0 : count; }

  // Recorded points, oldest first.
  const std::vector<Point>& Points() const { return _points; }
  int PointCount() const { return static_cast<int>(_points.size()); }
  void Clear() { _points.clear(); }

  void Draw(DrawContext& ctx) const override;
  Bounds WorldBounds() const override;

 protected:
  void OnLateFrame() override;

 private:
  double Now() const;

  bool _emitting = true;
  float _time = 0.5f;
  float _startWidth = 0.2f;
  float _endWidth = 0;
  Color _startColor{1, 1, 1, 1};
  Color _endColor{1, 1, 1, 0};
  float _minVertexDistance = 0.05f;
  int _cornerVertices = 0;
  int _capVertices = 0;

  static constexpr size_t kPointsAtStart = 64;
  std::vector<Point> _points;
  bool _newPiece = false;
};

}  // namespace rf
