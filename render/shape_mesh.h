#pragma once
// Procedural shapes as triangles: the sprites of the world and the images of the
// interface are both drawn through AppendShape.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "render/draw_list.h"

namespace rf {

class LoadContext;

enum class SpriteShape {
  Rectangle = 0,
  RoundedRectangle = 1,
  Circle = 2,
  Capsule = 3,
  Triangle = 4,
  Spikes = 5,
  Image = 6
};

// Level files name a shape by number or by name ("Circle", "RoundedRectangle", ...).
const char* ShapeName(SpriteShape shape);
template <class T, class>
struct FieldCodec;
template <>
struct FieldCodec<SpriteShape, void> {
  static void Read(SpriteShape& out, const nlohmann::json& j, LoadContext& ctx);
};

struct ShapeStyle {
  SpriteShape shape = SpriteShape::Rectangle;
  Vector2 size{1, 1};          // local units, centred on the origin
  float cornerRadius = 0.25f;  // rounded rectangle
  int spikeCount = 4;          // spikes: a row of triangles along the width, tips up
  Color color{1, 1, 1, 1};     // the top colour when there is a gradient
  bool gradient = false;
  Color bottomColor{1, 1, 1, 1};
  float outlineWidth = 0;  // a ring inside the shape's edge, local units
  Color outlineColor{0, 0, 0, 1};
  std::string texture;  // Image: full path of the picture
};

// The edge of one convex piece, counter-clockwise; curves get `segments` points a circle.
std::vector<Vector2> ShapeOutline(SpriteShape shape, Vector2 size, float cornerRadius, int segments);
// A convex polygon moved inwards by distance on every edge; the points stay matched.
std::vector<Vector2> InsetConvex(const std::vector<Vector2>& points, float distance);
// Points a full circle needs to look round at this radius in pixels.
int CurveSegments(float radiusPixels);

// The key under which AppendShape marks the shape's triangles (DrawList::BeginShape):
// equal for shapes of one style, feather and turn and size on screen, whatever their
// place. Turns and scales closer than a quarter pixel at the shape's edge share a key.
uint64_t ShapeKey(const ShapeStyle& style, const Affine2& toScreen, float feather);

// Appends the shape. feather is the width in pixels of the soft outer edge (0 for none).
void AppendShape(DrawList& list, const ShapeStyle& style, const Affine2& toScreen, float feather);
// One convex polygon (already in pixels) filled with per-vertex colours and a soft edge.
void AppendConvex(DrawList& list, const std::vector<Vector2>& points, const std::vector<Color>& colors, float feather);
// Only the soft edge of such a polygon: from the colours at the edge to transparent.
void AppendFeather(DrawList& list, const std::vector<Vector2>& points, const std::vector<Color>& colors, float feather);

}  // namespace rf
