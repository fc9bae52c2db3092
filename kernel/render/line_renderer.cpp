/*
 * Turns a list of points into a polyline whose width and colour change with distance along it.
 * Draw takes the points through WorldPositions, measures them, maps each to design pixels and
 * hands the result to AppendPolyline. WorldBounds starts from the same world points, so the
 * sorting depth matches what is drawn.
 */
#include "kernel/render/line_renderer.h"

#include <algorithm>

#include "kernel/class_builder.h"
#include "render/polyline_mesh.h"

namespace rf {

RF_DEFINE_CLASS(LineRenderer, "LineRenderer") {
  d.Field("_positions", &LineRenderer::_positions);
  d.Field("_startWidth", &LineRenderer::_startWidth);
  d.Field("_endWidth", &LineRenderer::_endWidth);
  d.Field("_startColor", &LineRenderer::_startColor);
  d.Field("_endColor", &LineRenderer::_endColor);
  d.Field("_cornerVertices", &LineRenderer::_cornerVertices).Within(0, 64);
  d.Field("_capVertices", &LineRenderer::_capVertices).Within(0, 64);
  d.Field("_useWorldSpace", &LineRenderer::_useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
  // A negative count becomes 0, since the cast to size_t would turn it into a huge size.
  _positions.resize(static_cast<size_t>(std::max(0, count)), Vector3(0));
}

float LineRenderer::WidthAt(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  return _startWidth + (EndWidth() - _startWidth) * t;
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (_useWorldSpace) return _positions;
  std::vector<Vector3> out;
  out.reserve(_positions.size());
  for (const Vector3& p : _positions) out.push_back(GetTransform().TransformPoint(p));
  return out;
}

void LineRenderer::Draw(DrawContext& ctx) const {
  if (_positions.empty()) return;
  std::vector<Vector3> world = WorldPositions();
  std::vector<float> along(world.size(), 0);
  // Distance is measured in x and y only: points (0,0), (3,0), (3,1) give 0, 3, 4 here and t of 0,
  // 0.75, 1 below.
  for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + glm::length(Vector2(world[i] - world[i - 1]));
  float total = along.back();
  Color tint = MaterialColor();
  float scale = ctx.Scale();
  std::vector<PolylinePoint> points;
  points.reserve(world.size());
  bool visible = false;
  for (size_t i = 0; i < world.size(); ++i) {
    // With one point, or all in one place, total is 0 and the start width and colour apply
    // throughout.
    float t = total > 0 ? along[i] / total : 0;
    PolylinePoint p;
    p.position = Apply(ctx.worldToScreen, Vector2(world[i]));
    p.width = WidthAt(t) * scale;
    p.color = Lerp(_startColor, _endColor, t) * tint;
    visible = visible || p.color.a > 0;
    points.push_back(p);
  }
  if (!visible) return;
  AppendPolyline(ctx.list, points, {_cornerVertices, _capVertices, ctx.feather});
}

Bounds LineRenderer::WorldBounds() const {
  std::vector<Vector3> world = WorldPositions();
  if (world.empty()) return {GetTransform().Position(), GetTransform().Position()};
  // Starting at the first point keeps the world's origin out of the box.
  Bounds b{world[0], world[0]};
  for (const Vector3& p : world) b.Add(p);
  b.Pad(std::max(_startWidth, EndWidth()) * 0.5f);
  return b;
}

}  // namespace rf
