#pragma once
// A shape to put on a body, in the body's frame, with its material. `owner` is the
// caller's own number for the thing the shape stands for (never 0): contacts, overlaps
// and hits name it, and ties between hits go to the lower one. `layer` (0-31) is looked
// up in the service's collision matrix.
#include <cstdint>
#include <vector>

#include "base/math_types.h"

namespace rf {

enum class ShapeKind { Box, Circle, Polygon };

struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vector2 center{0, 0};          // box and circle
  Vector2 halfSize{0.5f, 0.5f};  // box
  float radius = 0.5f;           // circle
  std::vector<Vector2> points;   // polygon, convex, 3 to kMaxPolygonPoints
  float friction = 0.2f;
  float restitution = 0;
  float density = 1;
  bool sensor = false;
  int layer = 0;
  uint64_t owner = 0;
};

// The most points a polygon shape takes.
constexpr int kMaxPolygonPoints = 8;

}  // namespace rf
