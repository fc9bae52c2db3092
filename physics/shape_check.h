#pragma once
// Checks made before a shape, a fixture or a joint reaches Box2D, whose assertions end
// the program on degenerate or overflowing input. Each returns what is wrong, or empty.
#include <string>
#include <vector>

#include <box2d/box2d.h>

namespace rf {

// Farthest a shape reaches from its body, in world units: beyond it masses and inertias
// overflow a float.
constexpr float kMaxShapeReach = 1e5f;

// Points that Box2D's polygon can take: three or more apart after it welds near ones,
// around some area.
std::string PolygonProblem(const std::vector<b2Vec2>& points);
// A shape with finite coordinates within the reach.
std::string ShapeProblem(const b2Shape& shape);
// Whether adding a shape of this density keeps the body's inertia about its centre
// positive (Box2D asserts it is; a small shape far from its body loses it to rounding)
// and its mass finite.
std::string MassProblem(const b2Body& body, const b2Shape& added, float density);

}  // namespace rf
