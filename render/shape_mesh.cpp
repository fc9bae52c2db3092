/*
 * Builds shapes as triangles in a draw list. AppendShape puts a key around the triangles of shapes
 * other than images, and AppendShapeTriangles picks the outline and how finely its curves are cut.
 * AppendPiece then maps each convex piece to the screen and adds fill, outline ring and soft edge.
 * Outline widths are applied in local units before the map, feathers in pixels after it.
 */
#include "render/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include "render/hash64.h"

namespace rf {
namespace {

constexpr float kPi = 3.14159265358979f;

// Both ends are included, so an arc adds steps + 1 points.
void Arc(std::vector<Vector2>& out, Vector2 center, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back(center + radius * Vector2(std::cos(a), std::sin(a)));
  }
}

// A zero-length edge gives a zero vector instead of a division by zero; Miters then uses the other
// edge's normal alone at that point.
Vector2 Normalized(Vector2 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 1e-12f ? v / len : Vector2(0, 0);
}

// Shoelace sum: positive for counter-clockwise points with y up, negative once a map mirrors them.
// Miters reads the winding from this sign, so callers may pass either.
float SignedArea(const std::vector<Vector2>& p) {
  float area = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// The matched pair of outward normals' miter at every vertex of a convex polygon.
std::vector<Vector2> Miters(const std::vector<Vector2>& p, bool outward) {
  size_t n = p.size();
  float sign = (SignedArea(p) >= 0) == outward ? 1.0f : -1.0f;
  std::vector<Vector2> normals(n), miters(n);
  for (size_t i = 0; i < n; ++i) {
    Vector2 d = Normalized(p[(i + 1) % n] - p[i]);
    normals[i] = sign * Vector2(d.y, -d.x);  // right of the edge: outside for a counter-clockwise polygon
  }
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = normals[(i + n - 1) % n], b = normals[i];
    float k = 1.0f + a.x * b.x + a.y * b.y;
    // Dividing by 1 + a·b makes the miter reach exactly one unit along both normals. At a square
    // corner with normals (1, 0) and (0, 1), k is 1 and the miter (1, 1), so both edges move by
    // the full distance. As the corner sharpens k nears 0 and the length grows without limit,
    // hence the fixed length of 2 there.
    Vector2 m = k > 0.25f ? (a + b) / k : Normalized(a + b) * 2.0f;  // a long spike stays bounded
    miters[i] = m;
  }
  return miters;
}

Color GradientAt(const ShapeStyle& s, float localY) {
  if (!s.gradient || s.size.y <= 0) return s.color;
  // Local y runs from minus half the height to plus half, so t is 0 at the bottom and 1 at the
  // top: y 0.5 in a height of 2 gives 0.75.
  float t = std::clamp(localY / s.size.y + 0.5f, 0.0f, 1.0f);
  return Lerp(s.bottomColor, s.color, t);
}

void AppendPiece(DrawList& list, const ShapeStyle& s, const std::vector<Vector2>& local, const Affine2& toScreen,
                 float feather) {
  if (local.size() < 3) return;
  std::vector<Vector2> outer(local.size());
  for (size_t i = 0; i < local.size(); ++i) outer[i] = Apply(toScreen, local[i]);

  // At most half the shorter side: a 1 by 4 shape with an outline of 0.8 gets 0.5.
  float outline = std::min(s.outlineWidth, 0.5f * std::min(s.size.x, s.size.y));
  if (outline <= 0) {
    std::vector<Color> colors(local.size());
    for (size_t i = 0; i < local.size(); ++i) colors[i] = GradientAt(s, local[i].y);
    AppendConvex(list, outer, colors, feather);
    return;
  }
  // Ring between the edge and the edge moved inwards, then the inner fill; they never overlap.
  std::vector<Vector2> innerLocal = InsetConvex(local, outline);
  std::vector<Vector2> inner(innerLocal.size());
  std::vector<Color> colors(innerLocal.size());
  for (size_t i = 0; i < innerLocal.size(); ++i) {
    inner[i] = Apply(toScreen, innerLocal[i]);
    colors[i] = GradientAt(s, innerLocal[i].y);
  }
  // No feather here, since the ring continues from this edge; a soft edge would lie under it.
  AppendConvex(list, inner, colors, 0);
  size_t n = outer.size();
  // Taken after the fill has added its vertices, as the ring's indices count from here. Inner
  // points sit at even offsets and outer ones at odd, paired because InsetConvex keeps the number
  // and order of points.
  int base = static_cast<int>(list.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    list.AddVertex(inner[i], s.outlineColor);
    list.AddVertex(outer[i], s.outlineColor);
  }
  for (size_t i = 0; i < n; ++i) {
    int a = base + static_cast<int>(2 * i), b = base + static_cast<int>(2 * ((i + 1) % n));
    list.AddQuad(a, a + 1, b + 1, b);
  }
  AppendFeather(list, outer, std::vector<Color>(n, s.outlineColor), feather);
}

}  // namespace

// Places points about 4 pixels apart along the circle: a radius of 20 has a circumference of
// 125.7, which gives 32. The limits keep tiny circles round and stop the count growing past a
// radius of about 81.
int CurveSegments(float radiusPixels) {
  int n = static_cast<int>(std::ceil(2 * kPi * std::max(radiusPixels, 0.0f) / 4.0f));
  return std::clamp(n, 8, 128);
}

std::vector<Vector2> ShapeOutline(SpriteShape shape, Vector2 size, float cornerRadius, int segments) {
  float w = size.x * 0.5f, h = size.y * 0.5f;
  std::vector<Vector2> out;
  switch (shape) {
    case SpriteShape::Circle:
      // Stops short of the full turn, because users of the outline join the last point to the
      // first themselves.
      for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.emplace_back(w * std::cos(a), h * std::sin(a));
      }
      break;
    case SpriteShape::RoundedRectangle: {
      float r = std::clamp(cornerRadius, 0.0f, std::min(w, h));
      // With no radius, each arc would pile all its points on one corner.
      if (r <= 0) return ShapeOutline(SpriteShape::Rectangle, size, 0, segments);
      // A quarter of the circle for each corner: 32 segments make 8 steps, so 9 points a corner
      // and 36 in all.
      int q = std::max(2, segments / 4);
      Arc(out, {w - r, -h + r}, r, -kPi / 2, 0, q);
      Arc(out, {w - r, h - r}, r, 0, kPi / 2, q);
      Arc(out, {-w + r, h - r}, r, kPi / 2, kPi, q);
      Arc(out, {-w + r, -h + r}, r, kPi, 1.5f * kPi, q);
      break;
    }
    case SpriteShape::Capsule: {
      int half = std::max(3, segments / 2);
      // The round ends go on the shorter sides, with half that side as radius; the straight sides
      // come from joining one arc's end to the next one's start.
      if (w >= h) {
        Arc(out, {w - h, 0}, h, -kPi / 2, kPi / 2, half);
        Arc(out, {-w + h, 0}, h, kPi / 2, 1.5f * kPi, half);
      } else {
        Arc(out, {0, h - w}, w, 0, kPi, half);
        Arc(out, {0, -h + w}, w, kPi, 2 * kPi, half);
      }
      break;
    }
    case SpriteShape::Triangle: out = {{-w, -h}, {w, -h}, {0, h}}; break;
    case SpriteShape::Rectangle:
    case SpriteShape::Image:
    // Spikes are not convex as a whole, so this gives only their bounding box;
    // AppendShapeTriangles builds each spike itself.
    case SpriteShape::Spikes: out = {{-w, -h}, {w, -h}, {w, h}, {-w, h}}; break;
  }
  return out;
}

std::vector<Vector2> InsetConvex(const std::vector<Vector2>& points, float distance) {
  std::vector<Vector2> miters = Miters(points, false);
  std::vector<Vector2> out(points.size());
  for (size_t i = 0; i < points.size(); ++i) out[i] = points[i] + miters[i] * distance;
  return out;
}

// The outer ring keeps the colour and drops only the alpha, so the edge fades without shifting
// towards another colour. It adds its own copies of the edge points and leaves earlier vertices
// alone.
void AppendFeather(DrawList& list, const std::vector<Vector2>& points, const std::vector<Color>& colors,
                   float feather) {
  size_t n = points.size();
  if (n < 3 || feather <= 0) return;
  std::vector<Vector2> miters = Miters(points, true);
  int ring = static_cast<int>(list.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    list.AddVertex(points[i], colors[i]);
    list.AddVertex(points[i] + miters[i] * feather, WithAlpha(colors[i], 0));
  }
  for (size_t i = 0; i < n; ++i) {
    int a = ring + static_cast<int>(2 * i), b = ring + static_cast<int>(2 * ((i + 1) % n));
    list.AddQuad(a, a + 1, b + 1, b);
  }
}

// A fan around the mean of the points, which lies inside a convex polygon, with the mean colour
// there. Four points with mid at 0 give triangles 0-1-2, 0-2-3, 0-3-4 and 0-4-1.
void AppendConvex(DrawList& list, const std::vector<Vector2>& points, const std::vector<Color>& colors, float feather) {
  size_t n = points.size();
  if (n < 3) return;
  Vector2 center(0, 0);
  Color c{0, 0, 0, 0};
  for (size_t i = 0; i < n; ++i) {
    center += points[i];
    c = {c.r + colors[i].r, c.g + colors[i].g, c.b + colors[i].b, c.a + colors[i].a};
  }
  float k = 1.0f / static_cast<float>(n);
  int mid = list.AddVertex(center * k, {c.r * k, c.g * k, c.b * k, c.a * k});
  for (size_t i = 0; i < n; ++i) list.AddVertex(points[i], colors[i]);
  for (size_t i = 0; i < n; ++i) {
    list.AddTriangle(mid, mid + 1 + static_cast<int>(i), mid + 1 + static_cast<int>((i + 1) % n));
  }
  AppendFeather(list, points, colors, feather);
}

// Shapes with equal keys may be drawn from one picture, so a style field that changes the look
// must be hashed here too.
uint64_t ShapeKey(const ShapeStyle& s, const Affine2& toScreen, float feather) {
  Hash64 h;
  h.Add(static_cast<int>(s.shape)).Add(s.size.x).Add(s.size.y).Add(s.cornerRadius).Add(s.spikeCount);
  for (const Color& c : {s.color, s.bottomColor, s.outlineColor}) h.Add(c.r).Add(c.g).Add(c.b).Add(c.a);
  h.Add(static_cast<int>(s.gradient)).Add(s.outlineWidth).Add(s.texture).Add(feather);
  // A change of e in the map's linear part moves the edge, reach units away, by e * reach pixels.
  float reach = 0.5f * std::sqrt(s.size.x * s.size.x + s.size.y * s.size.y);
  // For a 6 by 8 shape reach is 5 and step 0.05: entries 1.0 and 1.02 both round to 20, while 1.04
  // becomes 21.
  float step = 0.25f / std::max(reach, 1e-6f);
  // Only the two linear columns are hashed; the translation is left out so that the place does not
  // matter.
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) h.Add(static_cast<uint64_t>(std::llround(toScreen[c][r] / step)));
  }
  return h.Value();
}

namespace {

void AppendShapeTriangles(DrawList& list, const ShapeStyle& style, const Affine2& toScreen, float feather) {
  float scale = ScaleOf(toScreen);
  if (style.shape == SpriteShape::Image) {
    float w = style.size.x * 0.5f, h = style.size.y * 0.5f;
    list.UseTexture(style.texture);
    // The texture's v runs downwards, so the bottom corners get 1 and the top ones 0. Gradient,
    // outline and feather play no part for images.
    int a = list.AddVertex(Apply(toScreen, {-w, -h}), style.color, {0, 1});
    int b = list.AddVertex(Apply(toScreen, {w, -h}), style.color, {1, 1});
    int c = list.AddVertex(Apply(toScreen, {w, h}), style.color, {1, 0});
    int d = list.AddVertex(Apply(toScreen, {-w, h}), style.color, {0, 0});
    list.AddQuad(a, b, c, d);
    list.UseTexture({});
    return;
  }
  list.UseTexture({});
  if (style.shape == SpriteShape::Spikes) {
    // At least one spike, which also keeps the division below from being by zero.
    int count = std::max(1, style.spikeCount);
    float step = style.size.x / static_cast<float>(count);
    float h = style.size.y * 0.5f;
    for (int i = 0; i < count; ++i) {
      float x0 = -style.size.x * 0.5f + step * static_cast<float>(i);
      ShapeStyle piece = style;
      // The piece takes the width of one spike, so the outline limit in AppendPiece follows the
      // spike and not the row. The height stays whole, and so does the gradient.
      piece.size = {step, style.size.y};
      AppendPiece(list, piece, {{x0, -h}, {x0 + step, -h}, {x0 + step * 0.5f, h}}, toScreen, feather);
    }
    return;
  }
  // The curve's radius on screen decides the segments: a corner of 0.25 at 80 pixels a unit is 20
  // pixels, so 32 segments. An ellipse goes by its longer side, a capsule by its shorter, which
  // forms the ends.
  float radiusPx = 0.5f * std::max(style.size.x, style.size.y) * scale;
  if (style.shape == SpriteShape::RoundedRectangle) radiusPx = style.cornerRadius * scale;
  if (style.shape == SpriteShape::Capsule) radiusPx = 0.5f * std::min(style.size.x, style.size.y) * scale;
  std::vector<Vector2> outline = ShapeOutline(style.shape, style.size, style.cornerRadius, CurveSegments(radiusPx));
  AppendPiece(list, style, outline, toScreen, feather);
}

}  // namespace

void AppendShape(DrawList& list, const ShapeStyle& style, const Affine2& toScreen, float feather) {
  // Leaves before BeginShape, so an empty shape adds neither a mark nor triangles.
  if (style.size.x <= 0 || style.size.y <= 0) return;
  bool keyed = style.shape != SpriteShape::Image;  // a picture is drawn from its texture already
  // The mapped local origin is passed along as the place, which the key itself leaves out.
  if (keyed) list.BeginShape(ShapeKey(style, toScreen, feather), Apply(toScreen, {0, 0}));
  AppendShapeTriangles(list, style, toScreen, feather);
  if (keyed) list.EndShape();
}

}  // namespace rf
