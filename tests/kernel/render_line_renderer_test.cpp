/*
 * Tests how a path becomes triangles, first on bare point lists and then through the line
 * component in an engine. The polyline tests build a draw list with Polyline and measure it with
 * geometry helpers that work from the path alone, so they do not depend on how the mesh is laid
 * out. The component tests cover the stored points and widths, the step from local to world space,
 * and the size of the drawn line in pixels.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/render/line_renderer.h"
#include "kernel/render/renderer.h"
#include "kernel/test_scene.h"
#include "render/polyline_mesh.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  // The clamp keeps the nearest point between a and b. A segment of no length takes t = 0, which
  // avoids dividing by zero and measures the distance to a.
  float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
  return glm::length(p - (a + ab * t));
}

float DistanceToPath(Vector2 p, const std::vector<Vector2>& path) {
  // Starting from the first point lets a path of one point work, but the path must not be empty.
  float best = glm::length(p - path[0]);
  for (size_t i = 0; i + 1 < path.size(); ++i) best = std::min(best, DistanceToSegment(p, path[i], path[i + 1]));
  return best;
}

// A point is inside a triangle when it is not on opposite sides of two edges. Testing for mixed
// signs accepts either winding, and a point exactly on an edge counts as covered, so seams between
// neighbouring triangles do not read as gaps.
bool Covered(const DrawList& list, Vector2 p) {
  auto side = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
    Vector2 a = list.vertices[static_cast<size_t>(list.indices[i])].position;
    Vector2 b = list.vertices[static_cast<size_t>(list.indices[i + 1])].position;
    Vector2 c = list.vertices[static_cast<size_t>(list.indices[i + 2])].position;
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

DrawList Polyline(const std::vector<Vector2>& path, float width, int corners, int caps) {
  std::vector<PolylinePoint> points;
  for (Vector2 p : path) points.push_back({p, width, {1, 1, 1, 1}});
  DrawList list;
  AppendPolyline(list, points, {corners, caps, 0});
  return list;
}

void Bounds(const DrawList& list, Vector2& min, Vector2& max) {
  // The box starts inside out so that the first vertex sets both corners. An empty list leaves it
  // that way, with min above max.
  min = Vector2(1e9f);
  max = Vector2(-1e9f);
  for (const DrawVertex& v : list.vertices) {
    min = glm::min(min, v.position);
    max = glm::max(max, v.position);
  }
}

struct Shape {
  const char* name;
  std::vector<Vector2> path;
  int corners, caps;
};

class PolylineShapes : public ::testing::TestWithParam<Shape> {};

// Every vertex lies within half the width of the path, and every point well inside that
// band is covered: the triangles are the band, whatever the corners and caps.
TEST_P(PolylineShapes, TrianglesCoverTheBandAroundThePathAndNothingElse) {
  const Shape& s = GetParam();
  const float width = 10;
  DrawList list = Polyline(s.path, width, s.corners, s.caps);
  ASSERT_GT(list.TriangleCount(), 0);
  for (const DrawVertex& v : list.vertices) EXPECT_LE(DistanceToPath(v.position, s.path), width / 2 + 0.01f) << s.name;
  Vector2 min, max;
  Bounds(list, min, max);
  for (float x = min.x; x <= max.x; x += 0.7f) {
    for (float y = min.y; y <= max.y; y += 0.7f) {
      Vector2 p(x, y);
      float d = DistanceToPath(p, s.path);
      bool nearEnd = glm::length(p - s.path.front()) < width || glm::length(p - s.path.back()) < width;
      // A bevelled corner cuts its outer point off; it still covers 0.35 of the width there.
      float band = s.corners > 0 ? 0.45f : 0.35f;
      // With round corners, points up to 4.5 from the path must be covered, and with bevels up to
      // 3.5. The rest of the half width of 5 is left as slack for arcs built from straight edges.
      // A line without caps ends flat, so a point just past its end is near the path yet outside
      // the triangles; that is why points within one width of an end are skipped there.
      if (d < width * band && (s.caps > 0 || !nearEnd)) {
        ASSERT_TRUE(Covered(list, p)) << s.name << " leaves " << x << "," << y << " uncovered";
      }
    }
  }
}

// The later shapes strain the joints: a turn almost straight back, a path that retraces itself
// exactly, and segments about 5 long under a width of 10, where neighbouring corners overlap. The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, PolylineShapes,
    ::testing::Values(Shape{"straight", {{0, 0}, {100, 0}}, 0, 0}, Shape{"straight_round", {{0, 0}, {100, 0}}, 90, 90},
                      Shape{"right_angle", {{0, 0}, {50, 0}, {50, 50}}, 90, 90},
                      Shape{"right_angle_bevel", {{0, 0}, {50, 0}, {50, -50}}, 0, 4},
                      Shape{"zigzag", {{0, 0}, {30, 20}, {60, 0}, {90, 20}}, 12, 6},
                      Shape{"sharp_turn", {{0, 0}, {60, 0}, {0, 8}}, 90, 90},
                      Shape{"hairpin", {{0, 0}, {60, 0}, {0, 0}}, 90, 90},
                      Shape{"segments_shorter_than_width", {{0, 0}, {3, -4}, {5, -9}, {4, -14}, {9, -15}}, 90, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolylineTest, RoundCapsReachHalfTheWidthBeyondTheEnds) {
  Vector2 min, max;
  Bounds(Polyline({{0, 0}, {100, 0}}, 10, 0, 0), min, max);
  EXPECT_NEAR(min.x, 0, 1e-3);
  EXPECT_NEAR(max.x, 100, 1e-3);
  EXPECT_NEAR(min.y, -5, 1e-3);
  EXPECT_NEAR(max.y, 5, 1e-3);
  Bounds(Polyline({{0, 0}, {100, 0}}, 10, 0, 8), min, max);
  EXPECT_NEAR(min.x, -5, 1e-3);
  EXPECT_NEAR(max.x, 105, 1e-3);
}

TEST(PolylineTest, CapsGetTheRequestedVerticesUpToWhatTheirSizeNeeds) {
  // The vertices a cap adds, on both sides of both ends.
  auto capPoints = [](float width, int caps) {
    size_t flat = Polyline({{0, 0}, {500, 0}}, width, 0, 0).vertices.size();
    // Asking for 3 points should add 12 vertices over the flat line, and 12 / 4 = 3.
    return (Polyline({{0, 0}, {500, 0}}, width, 0, caps).vertices.size() - flat) / 4;
  };
  EXPECT_EQ(capPoints(10, 1), 1u);
  EXPECT_EQ(capPoints(10, 3), 3u);
  size_t thin = capPoints(4, 90), wide = capPoints(200, 90);
  EXPECT_LT(thin, 10u) << "a rope a few pixels wide needs no 90-point caps";
  EXPECT_GT(wide, thin);
  EXPECT_LE(wide, 90u);
}

TEST(PolylineTest, RepeatedPointsDrawLikeSinglePoints) {
  // Ropes give every member twice; the doubles must not make slivers or gaps.
  DrawList once = Polyline({{0, 0}, {20, -40}, {25, -80}}, 6, 90, 90);
  DrawList twice = Polyline({{0, 0}, {0, 0}, {20, -40}, {20, -40}, {25, -80}, {25, -80}}, 6, 90, 90);
  // Only the counts are compared: a doubled point that got a joint of its own would raise them.
  EXPECT_EQ(once.vertices.size(), twice.vertices.size());
  EXPECT_EQ(once.indices.size(), twice.indices.size());
}

TEST(PolylineTest, OnePointIsADotWithRoundCapsAndNothingWithout) {
  // Both points are the same, so the caps alone make the shape, a disc as wide as the line.
  DrawList dot = Polyline({{10, 10}, {10, 10}}, 8, 90, 90);
  Vector2 min, max;
  Bounds(dot, min, max);
  EXPECT_NEAR(max.x - min.x, 8, 0.01);
  EXPECT_NEAR(max.y - min.y, 8, 0.01);
  EXPECT_EQ(Polyline({{10, 10}}, 8, 90, 0).TriangleCount(), 0);
  EXPECT_EQ(Polyline({}, 8, 90, 90).TriangleCount(), 0);
}

class LineRendererTest : public test::EngineFixture {
 protected:
  LineRenderer& MakeLine() {
    SceneObject* o = engine->CreateObject("Line");
    return *o->AddComponent<LineRenderer>();
  }
};

TEST_F(LineRendererTest, PointsAreSetCountedAndReadBack) {
  LineRenderer& line = MakeLine();
  EXPECT_EQ(line.PositionCount(), 0);
  line.SetPositionCount(4);
  EXPECT_EQ(line.PositionCount(), 4);
  // Points added by raising the count start at the origin.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(line.GetPosition(i), Vector3(0));
  line.SetPosition(2, {1, 2, -1});
  EXPECT_EQ(line.GetPosition(2), Vector3(1, 2, -1));
  line.SetPositionCount(2);
  EXPECT_EQ(line.PositionCount(), 2);
  line.SetPositionCount(0);
  EXPECT_EQ(line.PositionCount(), 0);
  EXPECT_THROW(line.GetPosition(0), std::out_of_range);
}

TEST_F(LineRendererTest, EndWidthFollowsTheStartWidthUntilSet) {
  LineRenderer& line = MakeLine();
  line.SetStartWidth(0.06474467f);
  EXPECT_FLOAT_EQ(line.EndWidth(), 0.06474467f);
  // The end width has not been set yet, so the line is equally wide along its whole length.
  EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 0.06474467f);
  line.SetEndWidth(0.2f);
  EXPECT_FLOAT_EQ(line.WidthAt(0), 0.06474467f);
  EXPECT_FLOAT_EQ(line.WidthAt(1), 0.2f);
  // The width runs linearly between the ends, here (0.0647 + 0.2) / 2, or about 0.132. Past the
  // end it stays at the end width.
  EXPECT_NEAR(line.WidthAt(0.5f), (0.06474467f + 0.2f) / 2, 1e-6);
  EXPECT_FLOAT_EQ(line.WidthAt(2), 0.2f);
}

TEST_F(LineRendererTest, DrawsItsPointsThroughTheCameraAtItsWidth) {
  Camera* camera = test::MakeCamera(*engine);
  LineRenderer& line = MakeLine();
  line.SetPositions({{-2, 1, -1}, {2, 1, -1}});
  line.SetStartWidth(0.5f);
  // The renderer has to exist before the step, because the frame run there fills the list read
  // below.
  auto renderer = Renderer::None(*engine);
  Step();
  const DrawList& list = renderer->LastDrawList();
  ASSERT_GT(list.TriangleCount(), 0);
  Vector2 min, max;
  Bounds(list, min, max);
  Vector3 a = camera->WorldToScreen({-2, 1, -1}), b = camera->WorldToScreen({2, 1, -1});
  float halfWidthPx = 0.25f * 60;  // 60 pixels a unit in the 540x960 design area
  float feather = 1;
  // The ends stop exactly at the points, while the soft edge widens only the sides: 0.25 * 60 + 1
  // = 16 pixels from the middle.
  EXPECT_NEAR(min.x, a.x, 1e-3);
  EXPECT_NEAR(max.x, b.x, 1e-3);
  EXPECT_NEAR(min.y, a.y - halfWidthPx - feather, 1e-3);
  EXPECT_NEAR(max.y, a.y + halfWidthPx + feather, 1e-3);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
  LineRenderer& line = MakeLine();
  line.GetTransform().SetPosition({3, 0, 0});
  line.SetUseWorldSpace(false);
  line.SetPositions({{0, 0, 0}, {1, 1, 0}});
  // The object's position is added to the local point: (1, 1, 0) + (3, 0, 0).
  EXPECT_EQ(line.WorldPositions()[1], Vector3(4, 1, 0));
}

}  // namespace
}  // namespace rf
