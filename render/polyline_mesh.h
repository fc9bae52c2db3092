#pragma once
// Wide polylines as triangles, for line and trail renderers: round (or bevelled) corners
// and round (or flat) caps, width and colour given per point.
#include <vector>

#include "render/draw_list.h"

namespace rf {

struct PolylinePoint {
  Vector2 position;  // pixels
  float width = 1;   // pixels
  Color color{1, 1, 1, 1};
};

// Vertex counts are upper bounds: a curve never gets more points than it needs to look
// round at its size in pixels, so a thin rope's 90-point caps cost a handful.
struct PolylineStyle {
  // Points on the outer side of a corner for a full half turn; a smaller turn gets its
  // share of them (at least one), so a straight run costs nothing. 0 bevels the corner.
  int cornerVertices = 0;
  // Points that round each end (0: the line ends flat at its end points).
  int capVertices = 0;
  float feather = 0;  // soft outer edge in pixels
};

// Points closer than a hundredth of a pixel to the one before are merged. One point left
// draws a dot when the line has round caps and nothing otherwise.
void AppendPolyline(DrawList& list, const std::vector<PolylinePoint>& points, const PolylineStyle& style);

}  // namespace rf
