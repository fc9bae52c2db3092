/*
 * Draws the physics shapes, joints and components' debug lines over the picture, with a text panel
 * of timings and counts. Append is the entry point: world points pass through the matrix to the
 * screen, and only the panel is drawn when there is no camera. Shapes are bracketed by BeginShape
 * and EndShape with a hash key, so the key must cover everything that changes a shape's look apart
 * from its position. Measure gathers times on each visible frame and rewrites the figures only at
 * intervals, so that they stay readable.
 */
#include "kernel/render/debug_overlay.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "kernel/engine.h"
#include "render/hash64.h"
#include "render/shape_mesh.h"

namespace rf {
namespace {

constexpr Color kDynamic{0.55f, 0.95f, 0.55f, 1};
constexpr Color kSleeping{0.6f, 0.65f, 0.6f, 1};
constexpr Color kStatic{0.55f, 0.65f, 1.0f, 1};
constexpr Color kKinematic{0.55f, 0.95f, 0.95f, 1};
constexpr Color kTrigger{1.0f, 0.85f, 0.25f, 1};
constexpr Color kJoint{1.0f, 0.5f, 0.85f, 1};
constexpr float kLine = 1.5f;

void Outline(DrawList& list, const std::vector<Vector2>& points, bool closed, Color color) {
  for (size_t i = 0; i + 1 < points.size(); ++i) list.AddLine(points[i], points[i + 1], kLine, color);
  // Two points already have their one line, so closing them would draw it twice.
  if (closed && points.size() > 2) list.AddLine(points.back(), points.front(), kLine, color);
}

Color BodyColor(const ShapeView& shape) {
  if (shape.body == BodyKind::Static) return kStatic;
  if (shape.body == BodyKind::Kinematic) return kKinematic;
  return shape.awake ? kDynamic : kSleeping;
}

// One shape; `world` holds its outline's points in world space.
void DrawShape(DrawList& list, const ShapeView& shape, const std::vector<Vector2>& world, const Affine2& m) {
  // A sensor has the trigger colour whatever its body is; sleep shows only on dynamic bodies.
  Color color = shape.sensor ? kTrigger : BodyColor(shape);
  std::vector<Vector2> points;
  std::optional<std::pair<Vector2, Vector2>> spoke;
  std::optional<float> ringPixels;  // a circle: the same ring wherever it is
  Vector2 origin{0, 0};
  if (shape.circle) {
    float radiusPx = shape.radius * ScaleOf(m);
    int n = CurveSegments(radiusPx);
    // Around the centre on the screen, so that every ring of this size and colour holds
    // the same points moved: one picture draws them all.
    origin = Apply(m, shape.center);
    ringPixels = radiusPx;
    for (int i = 0; i < n; ++i) {
      // The points divide the full turn evenly without repeating the first; with n = 4 they lie at
      // 0, 90, 180 and 270 degrees, and the closing line joins last to first.
      float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
      points.push_back(origin + radiusPx * Vector2(std::cos(a), -std::sin(a)));
    }
    // A spoke shows how the body is turned.
    spoke = {Apply(m, shape.center), Apply(m, shape.spokeEnd)};
  } else {
    // All shapes share one array of points; this one owns count of them, starting at first.
    for (size_t i = 0; i < shape.count; ++i) points.push_back(Apply(m, world[shape.first + i]));
  }
  // The code below reads points.front(), which needs at least one point.
  if (points.empty()) return;
  const bool closed = shape.closed;
  // Marked as a shape: one that stands still (a wall, a trigger zone) or a ring is drawn
  // from a picture, not filled pixel by pixel again every frame.
  Hash64 key;
  // Sleeping and waking change the key through the colour.
  key.Add(std::string_view("debug fixture")).Add(color.r).Add(color.g).Add(color.b).Add(closed ? 1 : 0);
  key.Add(shape.sensor ? 1 : 0);
  if (ringPixels) {
    key.Add(*ringPixels).Add(static_cast<int>(points.size()));
  } else {
    origin = points.front();
    // Offsets from the first point leave the position out: a line from (100, 50) to (140, 50) and
    // one from (300, 50) to (340, 50) both add (0, 0) and (40, 0). A turned outline gets other
    // offsets and so another key.
    for (Vector2 p : points) key.Add(p.x - origin.x).Add(p.y - origin.y);
  }
  list.BeginShape(key.Value(), origin);
  if (shape.sensor && closed && points.size() > 2) {
    AppendConvex(list, points, std::vector<Color>(points.size(), WithAlpha(kTrigger, 0.18f)), 0);
  }
  Outline(list, points, closed, color);
  list.EndShape();
  if (spoke) list.AddLine(spoke->first, spoke->second, kLine, color);  // turns with the body: no picture
}

}  // namespace

void DebugOverlay::Measure(Engine& engine, double drawMs) {
  const float frameSeconds = engine.GetTime().UnscaledDelta();
  _frameMs += frameSeconds * 1000.0;
  _workMs += engine.FrameWorkSeconds() * 1000.0;
  _drawMs += drawMs;
  ++_frames;
  _sinceRefresh += frameSeconds;
  // The first call passes while _figures is still empty, so the panel has numbers from its first
  // frame.
  if (!_figures.empty() && _sinceRefresh < kRefreshSeconds) return;
  const double n = _frames;
  // The rate comes from the mean frame time: 30 frames in 500 ms give 16.7 ms and 60 fps.
  const double frameMs = _frameMs / n;
  _figures = fmt::format("frame {:.1f} ms ({:.0f} fps)  work {:.1f} ms  draw {:.1f} ms", frameMs,
                         frameMs > 0 ? 1000.0 / frameMs : 0.0, _workMs / n, _drawMs / n);
  _sinceRefresh = 0;
  _frames = 0;
  _frameMs = _workMs = _drawMs = 0;
}

void DebugOverlay::Append(Engine& engine, DrawList& list, const Affine2& m, bool hasCamera, double drawMs,
                          const char* rendererName) {
  // Nothing is measured while hidden, so the averages cover visible frames only.
  if (!_visible) return;
  list.UseTexture({});
  const PhysicsService& physics = engine.Physics().Service();
  // Counted outside the camera test because the panel shows them either way.
  const size_t bodies = physics.BodyCount(), joints = physics.JointCount();
  if (hasCamera) {
    // Fills both lists together; each shape's first and count index into _points.
    physics.DescribeShapes(_shapes, _points);
    for (const ShapeView& shape : _shapes) DrawShape(list, shape, _points, m);
    physics.DescribeJoints(_anchors);
    // The anchors come in pairs, two for each joint, hence the step of 2.
    for (size_t i = 0; i + 1 < _anchors.size(); i += 2) {
      Vector2 a = Apply(m, _anchors[i]), b = Apply(m, _anchors[i + 1]);
      list.AddLine(a, b, kLine, kJoint);
      for (Vector2 p : {a, b}) list.AddLine(p - Vector2(2, 0), p + Vector2(2, 0), 4, kJoint);
    }
  }
  if (hasCamera) {
    std::vector<DebugLine> lines;
    for (Component* c : engine.FindActive([](const Component& c) { return c.Enabled(); })) c->AppendDebugLines(lines);
    for (const DebugLine& l : lines)
      list.AddLine(Apply(m, {l.from.x, l.from.y}), Apply(m, {l.to.x, l.to.y}), kLine, l.color);
  }
  Measure(engine, drawMs);
  std::string text = fmt::format("{}\nbodies {}  joints {}  scale {:.2f}  {}", _figures, bodies, joints,
                                 engine.GetTime().TimeScale(), rendererName);
  // The panel hangs from this point: with a height of 600, top.y is 592, the panel spans 536 to
  // 596 and the text 540 to 592.
  Vector2 top(8, list.size.y - 8);
  float width = list.size.x - 16;
  std::vector<Vector2> panel = {top + Vector2(-4, -56), top + Vector2(width + 4, -56), top + Vector2(width + 4, 4),
                                top + Vector2(-4, 4)};
  // Width is the only part of the panel's look that varies, so it alone joins the name in the key;
  // the text is added outside the shape because it changes.
  list.BeginShape(Hash64().Add(std::string_view("debug panel")).Add(width).Value(), panel.front());
  AppendConvex(list, panel, std::vector<Color>(4, Color{0, 0, 0, 0.6f}), 0);
  list.EndShape();
  TextRun run;
  run.text = text;
  run.fontSize = 18;
  run.rectMin = top + Vector2(0, -52);
  run.rectMax = top + Vector2(width, 0);
  run.horizontal = TextAlign::Start;
  run.vertical = TextAlign::Start;
  list.AddText(std::move(run));
}

}  // namespace rf
