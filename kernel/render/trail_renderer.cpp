/*
 * Records where the object has been and draws it as fading lines. Each late frame drops expired
 * points and, while emitting, may add one. Draw then walks the list from newest to oldest,
 * splitting it into pieces at the points marked startsPiece. The list stays in time order because
 * points are only appended.
 */
#include "kernel/render/trail_renderer.h"

#include <algorithm>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "render/polyline_mesh.h"

namespace rf {

RF_DEFINE_CLASS(TrailRenderer, "TrailRenderer") {
  d.Field("_emitting", &TrailRenderer::_emitting);
  d.Field("_time", &TrailRenderer::_time);
  d.Field("_startWidth", &TrailRenderer::_startWidth);
  d.Field("_endWidth", &TrailRenderer::_endWidth);
  d.Field("_startColor", &TrailRenderer::_startColor);
  d.Field("_endColor", &TrailRenderer::_endColor);
  d.Field("_minVertexDistance", &TrailRenderer::_minVertexDistance);
  d.Field("_cornerVertices", &TrailRenderer::_cornerVertices).Within(0, 64);
  d.Field("_capVertices", &TrailRenderer::_capVertices).Within(0, 64);
}

double TrailRenderer::Now() const { return GetEngine().GetTime().TimeSinceStart(); }

void TrailRenderer::SetEmitting(bool emitting) {
  // Only a change from off to on asks for a new piece; repeating the current state leaves the line
  // whole.
  if (emitting && !_emitting) _newPiece = true;
  _emitting = emitting;
}

void TrailRenderer::OnLateFrame() {
  double now = Now();
  // Runs before the emitting check, so a trail that was switched off still fades away.
  std::erase_if(_points, [&](const Point& p) { return now - p.time > _time; });
  // The point that began this piece may just have expired, so the oldest survivor takes over the
  // mark.
  if (!_points.empty()) _points.front().startsPiece = true;
  if (!_emitting) return;
  Vector3 here = GetTransform().Position();
  if (_points.empty() || _newPiece) {
    _points.push_back({here, now, true});
  } else if (glm::length(here - _points.back().position) >= _minVertexDistance) {
    _points.push_back({here, now, false});
  }
  _newPiece = false;
}

void TrailRenderer::Draw(DrawContext& ctx) const {
  // Also keeps the division by _time below from dividing by zero.
  if (_points.empty() || _time <= 0) return;
  double now = Now();
  Color tint = MaterialColor();
  float scale = ctx.Scale();
  auto point = [&](Vector3 world, double time) {
    // Age as a share of the lifetime: with _time 0.5, a point 0.25 seconds old gets t 0.5, so
    // widths 0.2 to 0 give 0.1.
    float t = std::clamp(static_cast<float>((now - time) / _time), 0.0f, 1.0f);
    PolylinePoint p;
    p.position = Apply(ctx.worldToScreen, Vector2(world));
    p.width = (_startWidth + (_endWidth - _startWidth) * t) * scale;
    p.color = Lerp(_startColor, _endColor, t) * tint;
    return p;
  };
  // Pieces from the newest back, each drawn from its newest point to its oldest.
  size_t end = _points.size();
  bool newest = true;
  while (end > 0) {
    // Finds the start of the piece ending before end. With five points and marks at 0 and 3, the
    // first pass draws 4, 3 and the second 2, 1, 0.
    size_t begin = end - 1;
    while (begin > 0 && !_points[begin].startsPiece) --begin;
    std::vector<PolylinePoint> line;
    // Ties the line to the object's present position between recordings. It is left out while a
    // new piece is pending, since the newest point then still belongs to the old piece and would
    // be joined to it.
    if (newest && _emitting && !_newPiece) line.push_back(point(GetTransform().Position(), now));
    for (size_t i = end; i-- > begin;) line.push_back(point(_points[i].position, _points[i].time));
    AppendPolyline(ctx.list, line, {_cornerVertices, _capVertices, ctx.feather});
    newest = false;
    end = begin;
  }
}

Bounds TrailRenderer::WorldBounds() const {
  // Widened by half the larger width, as the line reaches that far to either side of its points.
  return Bounds::Around(GetTransform().Position(), _points, &Point::position, std::max(_startWidth, _endWidth) * 0.5f);
}

}  // namespace rf
