/*
 * Turns a collider's settings into one shape in the physics service, on the object's Body or on a
 * static body of its own. Enabling makes the shape and disabling destroys it. Geometry changes
 * destroy and remake a live shape, while trigger and layer changes are sent to it directly.
 * Subclasses supply only the scaled geometry through MakeShape; the base adds material and owner,
 * and tests the result before the service gets it.
 */
#include "kernel/physics/collider.h"

#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"

namespace rf {

RF_DEFINE_CLASS(Collider, "Collider") {
  d.Field("_isTrigger", &Collider::_isTrigger);
  d.Field("_offset", &Collider::_offset);
  d.Field("_friction", &Collider::_friction);
  d.Field("_bounciness", &Collider::_bounciness);
  d.Field("_density", &Collider::_density);
}
RF_DEFINE_CLASS(BoxCollider, "BoxCollider") { d.Field("_size", &BoxCollider::_size); }
RF_DEFINE_CLASS(CircleCollider, "CircleCollider") { d.Field("_radius", &CircleCollider::_radius); }
RF_DEFINE_CLASS(PolygonCollider, "PolygonCollider") { d.Field("_points", &PolygonCollider::_points); }

namespace {
// The thinnest a shape gets: Box2D needs some extent.
constexpr float kLeastExtent = 0.001f;
}  // namespace

Collider::~Collider() {
  // DestroyFixture does not call MakeShape, whose override is already gone when this base
  // destructor runs.
  DestroyFixture();
  GetEngine().Physics().UnregisterCollider(this);
}

Body* Collider::AttachedBody() const { return _attached && _attached->IsAlive() ? _attached : nullptr; }

void Collider::OnCreate() {
  auto& physics = GetEngine().Physics();
  // Taken once, so the number stays the same through every rebuild.
  _sequence = physics.NextSequence();
  physics.RegisterCollider(this);
}

void Collider::OnEnable() { CreateFixture(); }
void Collider::OnDisable() { DestroyFixture(); }

// Asks the service instead of testing the id, because destroying a Body destroys its shapes too
// and leaves _fixture holding an old id.
bool Collider::HasFixture() const { return GetEngine().Physics().Service().HasShape(_fixture); }

void Collider::CreateFixture() {
  if (HasFixture()) return;
  auto& physics = GetEngine().Physics();
  PhysicsService& service = physics.Service();
  Body* body = GetComponent<Body>();
  Vector3 scale3 = GetTransform().LossyScale();
  // A mirrored object has a negative scale; -2 counts as 2 here, so sizes stay positive.
  Vector2 scale(std::abs(scale3.x), std::abs(scale3.y));
  std::optional<ShapeDesc> shape = MakeShape(_offset * scale, scale);
  if (!shape) return;
  shape->friction = _friction;
  shape->restitution = _bounciness;
  // Zero or negative density is replaced by 1.
  shape->density = _density > 0 ? _density : 1;
  shape->sensor = _isTrigger;
  shape->layer = GetObject().Layer();
  // The shape carries the creation number, not a pointer to the collider.
  shape->owner = _sequence;
  std::string problem = PhysicsService::ShapeProblem(*shape);
  if (body) {
    // The mass test needs a real body, so it is made first. An inactive object still has none, and
    // then the test is skipped.
    body->EnsureCreated();
    if (problem.empty() && body->_body) problem = service.MassProblem(body->_body, *shape);
  }
  // Refusing here comes before a static body is made, so a rejected collider leaves none behind.
  if (!problem.empty()) {
    Log::Error("The collider on \"" + GetObject().Name() + "\" " + problem + "; it is left out of the physics.");
    return;
  }
  BodyId native;
  if (body) {
    native = body->_body;
    _attached = body;
  }
  // No id means the object has no Body, or one not made yet; either way the collider gets a static
  // body of its own.
  if (!native) {
    Vector3 p = GetTransform().Position();
    _ownBody = service.CreateBody({BodyKind::Static, {p.x, p.y}, glm::radians(GetTransform().Angle())});
    _syncedVersion = GetTransform().Version();
    native = _ownBody;
    _attached = nullptr;
  }
  _fixture = service.CreateShape(native, *shape);
  // Adding the shape made Box2D derive the mass from density; this puts the Body's own mass back.
  if (body) body->RefreshMass();
}

void Collider::DestroyFixture() {
  auto& physics = GetEngine().Physics();
  physics.ForgetCollider(this);
  if (HasFixture()) {
    physics.Service().DestroyShape(_fixture);
    _fixture = {};
    if (Body* body = AttachedBody(); body && body->IsAlive()) body->RefreshMass();
  }
  // Outside the test above, so the static body goes even when no shape is left on it.
  if (_ownBody) {
    physics.Service().DestroyBody(_ownBody);
    _ownBody = {};
  }
}

void Collider::Rebuild() {
  // A disabled collider only keeps the new values; they are used when enabling makes the shape.
  if (!HasFixture()) return;
  DestroyFixture();
  CreateFixture();
}

void Collider::OnLayerChanged() { GetEngine().Physics().Service().SetLayer(_fixture, GetObject().Layer()); }

void Collider::SetTrigger(bool trigger) {
  _isTrigger = trigger;
  GetEngine().Physics().Service().SetSensor(_fixture, trigger);
}

void Collider::SetOffset(Vector2 offset) {
  _offset = offset;
  Rebuild();
}

std::optional<ShapeDesc> BoxCollider::MakeShape(Vector2 offset, Vector2 scale) const {
  ShapeDesc shape;
  shape.kind = ShapeKind::Box;
  Vector2 half = _size * scale * 0.5f;
  // Half sizes: a size of 1 by 1 at scale 2 by 1 gives 1 by 0.5. A zero or negative side becomes
  // 0.001.
  shape.halfSize = {std::max(half.x, kLeastExtent), std::max(half.y, kLeastExtent)};
  shape.center = offset;
  return shape;
}

void BoxCollider::SetSize(Vector2 size) {
  _size = size;
  Rebuild();
}

std::optional<ShapeDesc> CircleCollider::MakeShape(Vector2 offset, Vector2 scale) const {
  ShapeDesc shape;
  shape.kind = ShapeKind::Circle;
  // A circle cannot stretch, so the larger scale wins: radius 0.5 at scale 2 by 1 gives 1.
  shape.radius = std::max(_radius * std::max(scale.x, scale.y), kLeastExtent);
  shape.center = offset;
  return shape;
}

void CircleCollider::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

std::optional<ShapeDesc> PolygonCollider::MakeShape(Vector2 offset, Vector2 scale) const {
  if (_points.size() < 3 || _points.size() > kMaxPolygonPoints) {
    Log::Error("A polygon collider on \"" + GetObject().Name() + "\" needs 3 to 8 points.");
    return std::nullopt;
  }
  ShapeDesc shape;
  shape.kind = ShapeKind::Polygon;
  // The offset arrives already scaled, so it is only added: x 0.5 at scale 2 with a stored offset
  // of 1 gives 1 + 2 = 3.
  for (Vector2 p : _points) shape.points.emplace_back(p.x * scale.x + offset.x, p.y * scale.y + offset.y);
  // Tests the scaled points, since a tiny scale can collapse a polygon whose stored points are
  // fine.
  if (std::string problem = PhysicsService::PolygonProblem(shape.points); !problem.empty()) {
    Log::Error("A polygon collider on \"" + GetObject().Name() + "\" " + problem + ".");
    return std::nullopt;
  }
  return shape;
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
  // The points are stored unchecked; their number and shape are tested when MakeShape next runs,
  // and a refused set leaves the collider without a shape.
  _points = std::move(points);
  Rebuild();
}

}  // namespace rf
