#include "physics/shape_check.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace rf {
namespace {

double Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// Twice the area of the convex hull (monotone chain).
double HullArea(std::vector<b2Vec2> p) {
  std::sort(p.begin(), p.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<b2Vec2> hull(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  double area = 0;
  for (size_t i = 0; i + 1 < k; ++i) area += double(hull[i].x) * hull[i + 1].y - double(hull[i + 1].x) * hull[i].y;
  return std::abs(area);
}

bool Within(b2Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= kMaxShapeReach && std::abs(p.y) <= kMaxShapeReach;
}

}  // namespace

std::string PolygonProblem(const std::vector<b2Vec2>& points) {
  for (b2Vec2 p : points) {
    if (!Within(p)) return fmt::format("has a point beyond {:g} units", kMaxShapeReach);
  }
  // Box2D welds points closer than half a linear slop.
  const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
  std::vector<b2Vec2> apart;
  for (b2Vec2 p : points) {
    bool near = std::any_of(apart.begin(), apart.end(), [&](b2Vec2 q) { return b2DistanceSquared(p, q) < weld; });
    if (!near) apart.push_back(p);
  }
  if (apart.size() < 3 || HullArea(apart) < 1e-4) return "has points that make no area";
  return "";
}

std::string ShapeProblem(const b2Shape& shape) {
  b2AABB box;
  b2Transform identity;
  identity.SetIdentity();
  shape.ComputeAABB(&box, identity, 0);
  if (!Within(box.lowerBound) || !Within(box.upperBound))
    return fmt::format("reaches beyond {:g} units from its body", kMaxShapeReach);
  return "";
}

std::string MassProblem(const b2Body& body, const b2Shape& added, float density) {
  // Checked for every body: one made static or kinematic may turn dynamic later. What b2Body::ResetMassData will
  // compute, in doubles, with the new shape.
  double mass = 0, inertia = 0, cx = 0, cy = 0;
  auto add = [&](const b2Shape& shape, float d) {
    if (d <= 0) return;
    b2MassData data;
    shape.ComputeMass(&data, d);
    mass += data.mass;
    cx += double(data.mass) * data.center.x;
    cy += double(data.mass) * data.center.y;
    inertia += data.I;
  };
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) add(*f->GetShape(), f->GetDensity());
  add(added, density);
  if (mass <= 0 || inertia <= 0) return "";
  cx /= mass;
  cy /= mass;
  double central = inertia - mass * (cx * cx + cy * cy);
  if (!std::isfinite(inertia) || !std::isfinite(mass) || mass > 1e30 || inertia > 1e30)
    return "is too heavy for the physics";
  // Box2D subtracts in floats; keep well clear of its rounding.
  if (central <= inertia * 1e-5) return "sits too far from its body for its size";
  return "";
}

}  // namespace rf
