/*
 * Turns a line with a width and colour per point into one strip of triangles. AppendPolyline drops
 * points that nearly coincide, then lists cross sections in order along the line: start cap, first
 * point, corners, last point, end cap. Emit joins each section to the next with a quad and, for a
 * soft edge, adds a rim that fades to transparent. Left has to mean the same side of the line in
 * all sections, or the strip would twist.
 */
#include "render/polyline_mesh.h"

#include <algorithm>
#include <cmath>

#include "render/shape_mesh.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265358979f;

// A cut across the line: the strip joins consecutive sections.
struct Section {
  Vector2 center, left, right;
  Color color;
  Vector2 normal;  // the line's left, for sections of no width
};

// The fallback serves edge points that lie on the centre, where there is no direction to take: a
// line of no width, or the inner side of a sharp corner.
Vector2 Outwards(Vector2 v, Vector2 fallback) {
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 1e-6f ? v / len : fallback;
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vector2 Normalized(Vector2 v) {
  float len = Length(v);
  return len > 1e-12f ? v / len : Vector2(1, 0);
}
Vector2 LeftOf(Vector2 d) { return {-d.y, d.x}; }
Vector2 Rotate(Vector2 v, float a) {
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Half a circle of sections at an end, from the tip to the full width; dir points out of the line.
void Cap(std::vector<Section>& out, const PolylinePoint& p, Vector2 dir, int count, bool atStart) {
  float r = p.width * 0.5f;
  Vector2 n = atStart ? LeftOf(-dir) : LeftOf(dir);  // the line's own left
  for (int k = 0; k < count; ++k) {
    int i = atStart ? k : count - 1 - k;
    // The angle runs from 90 degrees at the tip down to 90 / count, not to 0, because the caller
    // adds the full-width section itself. With count 3 a start cap goes 90, 60, 30 and an end cap
    // 30, 60, 90.
    float phi = 0.5f * kPi * static_cast<float>(count - i) / static_cast<float>(count);
    Vector2 along = dir * (r * std::sin(phi));
    Vector2 across = n * (r * std::cos(phi));
    out.push_back({p.position, p.position + along + across, p.position + along - across, p.color, n});
  }
}

void Emit(DrawList& list, const std::vector<Section>& sections, float feather) {
  // The list may already hold other shapes, so indices count from here: section i has its left
  // vertex at base + 2i and its right one next to it. The feather ring repeats this layout, which
  // lets both edges pair up by the same offset.
  int base = static_cast<int>(list.vertices.size());
  for (const Section& s : sections) {
    list.AddVertex(s.left, s.color);
    list.AddVertex(s.right, s.color);
  }
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    int a = base + static_cast<int>(2 * i);
    list.AddQuad(a, a + 2, a + 3, a + 1);
  }
  if (feather <= 0) return;
  int ring = static_cast<int>(list.vertices.size());
  for (const Section& s : sections) {
    Color soft = WithAlpha(s.color, 0);
    list.AddVertex(s.left + Outwards(s.left - s.center, s.normal) * feather, soft);
    list.AddVertex(s.right + Outwards(s.right - s.center, -s.normal) * feather, soft);
  }
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    int a = base + static_cast<int>(2 * i), f = ring + static_cast<int>(2 * i);
    list.AddQuad(a, f, f + 2, a + 2);          // left edge
    list.AddQuad(a + 1, a + 3, f + 3, f + 1);  // right edge
  }
}

}  // namespace

void AppendPolyline(DrawList& list, const std::vector<PolylinePoint>& input, const PolylineStyle& style) {
  std::vector<PolylinePoint> pts;
  pts.reserve(input.size());
  for (const PolylinePoint& p : input) {
    // The distance is measured from the last point kept, so tiny steps add up: of points at 0,
    // 0.004, 0.008 and 0.012 the last is kept. It also means the division by lengths[i] below does
    // not meet zero. A dropped point's width and colour go with it.
    if (!pts.empty() && Length(p.position - pts.back().position) < 0.01f) continue;
    pts.push_back(p);
  }
  if (pts.empty()) return;
  list.UseTexture({});
  float widest = 0;
  for (const PolylinePoint& p : pts) widest = std::max(widest, p.width);
  // A round end is half a circle: more points than that circle needs on screen add nothing.
  int caps = std::min(std::max(0, style.capVertices), std::max(1, CurveSegments(widest * 0.5f) / 2));
  std::vector<Section> sections;
  if (pts.size() == 1) {
    if (caps == 0) return;
    // The dot is built as a line running to the right: two caps facing left and right, sharing one
    // upright section as their full width.
    Cap(sections, pts[0], {-1, 0}, caps, true);
    sections.push_back({pts[0].position,
                        pts[0].position + Vector2(0, pts[0].width * 0.5f),
                        pts[0].position - Vector2(0, pts[0].width * 0.5f),
                        pts[0].color,
                        {0, 1}});
    Cap(sections, pts[0], {1, 0}, caps, false);
    Emit(list, sections, style.feather);
    return;
  }
  size_t n = pts.size();
  std::vector<Vector2> dirs(n - 1);
  std::vector<float> lengths(n - 1);
  for (size_t i = 0; i + 1 < n; ++i) {
    Vector2 d = pts[i + 1].position - pts[i].position;
    lengths[i] = Length(d);
    dirs[i] = d / lengths[i];
  }
  if (caps > 0) Cap(sections, pts[0], -dirs[0], caps, true);
  {
    Vector2 off = LeftOf(dirs[0]) * (pts[0].width * 0.5f);
    sections.push_back({pts[0].position, pts[0].position + off, pts[0].position - off, pts[0].color, LeftOf(dirs[0])});
  }
  int corner = std::max(0, style.cornerVertices);
  for (size_t i = 1; i + 1 < n; ++i) {
    const PolylinePoint& p = pts[i];
    float r = p.width * 0.5f;
    Vector2 a = dirs[i - 1], b = dirs[i];
    float turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);  // positive: turns left
    Vector2 na = LeftOf(a), nb = LeftOf(b);
    if (std::fabs(turn) < 1e-3f) {
      Vector2 mid = Normalized(na + nb);
      sections.push_back({p.position, p.position + mid * r, p.position - mid * r, p.color, mid});
      continue;
    }
    float side = turn > 0 ? 1.0f : -1.0f;  // +1: the inner side is the left
    Vector2 normal = Normalized(na + nb);
    Vector2 outerFrom = na * (-side * r), outerTo = nb * (-side * r);
    // With cornerVertices 8 on a line wide enough not to be limited by CurveSegments, a quarter
    // turn wants 8 * 0.5 = 4 steps, which makes 5 sections. The small subtraction stops a rounding
    // error from lifting an exact 4 to 5.
    int wanted = static_cast<int>(std::ceil(std::min(corner, CurveSegments(r) / 2) * std::fabs(turn) / kPi - 1e-3f));
    int steps = corner == 0 ? 1 : std::max(1, wanted);
    auto push = [&](Vector2 inner, Vector2 outer) {
      if (side > 0) {
        sections.push_back({p.position, inner, outer, p.color, normal});
      } else {
        sections.push_back({p.position, outer, inner, p.color, normal});
      }
    };
    // The inner edges meet at the miter point while it lies on both segments; past that
    // (a sharp turn or short segments) the two ends overlap on the inner side instead.
    float half = 0.5f * std::fabs(turn);
    // The miter point lies r * tan(half) back along each segment. For r = 5 and a right-angled
    // turn that is 5 pixels, and the point is 5 / cos(45°) = 7.07 from the corner. The limit of
    // 1.3 ends mitering at turns of about 149 degrees, since the tangent grows without bound
    // towards 180.
    bool miter = r * std::tan(half) <= std::min(lengths[i - 1], lengths[i]) && half < 1.3f;
    Vector2 inner = miter ? p.position + normal * (side * r / std::cos(half)) : p.position;
    // Carries the incoming segment at full width right up to the corner; the sections after it
    // then fan around the point itself.
    if (!miter) push(p.position - outerFrom, p.position + outerFrom);
    for (int k = 0; k <= steps; ++k) {
      Vector2 outer = p.position + Rotate(outerFrom, turn * static_cast<float>(k) / static_cast<float>(steps));
      // The last step takes the next segment's own offset instead of the rotated one, so rounding
      // leaves no sliver between corner and segment.
      if (k == steps) outer = p.position + outerTo;
      push(inner, outer);
    }
    if (!miter) push(p.position - outerTo, p.position + outerTo);
  }
  {
    const PolylinePoint& p = pts[n - 1];
    Vector2 off = LeftOf(dirs[n - 2]) * (p.width * 0.5f);
    sections.push_back({p.position, p.position + off, p.position - off, p.color, LeftOf(dirs[n - 2])});
  }
  if (caps > 0) Cap(sections, pts[n - 1], dirs[n - 2], caps, false);
  Emit(list, sections, style.feather);
}

}  // namespace rf
