#include "kernel/physics/collider.h"

#include <box2d/box2d.h>

#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/shape_check.h"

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

Collider::~Collider() { DestroyFixture(); }

Body* Collider::AttachedBody() const { return _attached && _attached->IsAlive() ? _attached : nullptr; }

void Collider::OnCreate() { _sequence = GetEngine().Physics().NextSequence(); }

void Collider::OnEnable() { CreateFixture(); }
void Collider::OnDisable() { DestroyFixture(); }

void Collider::CreateFixture() {
  if (_fixture) return;
  auto& physics = GetEngine().Physics();
  Body* body = GetComponent<Body>();
  b2Body* native = nullptr;
  Vector3 scale3 = GetTransform().LossyScale();
  Vector2 scale(std::abs(scale3.x), std::abs(scale3.y));
  std::unique_ptr<b2Shape> shape = MakeShape(_offset * scale, scale);
  if (!shape) return;
  float density = _density > 0 ? _density : 1;
  std::string problem = ShapeProblem(*shape);
  if (body) {
    body->EnsureCreated();
    if (problem.empty() && body->_body) problem = MassProblem(*body->_body, *shape, density);
  }
  if (!problem.empty()) {
    Log::Error("The collider on \"" + GetObject().Name() + "\" " + problem + "; it is left out of the physics.");
    return;
  }
  if (body) {
    native = body->_body;
    _attached = body;
  }
  if (!native) {
    b2BodyDef def;
    def.type = b2_staticBody;
    Vector3 p = GetTransform().Position();
    def.position.Set(p.x, p.y);
    def.angle = glm::radians(GetTransform().Angle());
    _ownBody = physics.Native().CreateBody(&def);
    _syncedVersion = GetTransform().Version();
    native = _ownBody;
    _attached = nullptr;
  }
  b2FixtureDef def;
  def.shape = shape.get();
  def.isSensor = _isTrigger;
  def.friction = _friction;
  def.restitution = _bounciness;
  def.density = density;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixture = native->CreateFixture(&def);
  if (body) body->RefreshMass();
}

void Collider::DestroyFixture() {
  auto& physics = GetEngine().Physics();
  physics.ForgetCollider(this);
  if (_fixture) {
    b2Body* owner = _fixture->GetBody();
    owner->DestroyFixture(_fixture);
    _fixture = nullptr;
    if (Body* body = AttachedBody(); body && body->IsAlive()) body->RefreshMass();
  }
  if (_ownBody) {
    physics.Native().DestroyBody(_ownBody);
    _ownBody = nullptr;
  }
}

void Collider::Rebuild() {
  if (!_fixture) return;
  DestroyFixture();
  CreateFixture();
}

void Collider::SetTrigger(bool trigger) {
  _isTrigger = trigger;
  if (_fixture) _fixture->SetSensor(trigger);
}

void Collider::SetOffset(Vector2 offset) {
  _offset = offset;
  Rebuild();
}

std::unique_ptr<b2Shape> BoxCollider::MakeShape(Vector2 offset, Vector2 scale) const {
  auto shape = std::make_unique<b2PolygonShape>();
  Vector2 half = _size * scale * 0.5f;
  shape->SetAsBox(std::max(half.x, 0.001f), std::max(half.y, 0.001f), b2Vec2(offset.x, offset.y), 0);
  return shape;
}

void BoxCollider::SetSize(Vector2 size) {
  _size = size;
  Rebuild();
}

std::unique_ptr<b2Shape> CircleCollider::MakeShape(Vector2 offset, Vector2 scale) const {
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_radius = std::max(_radius * std::max(scale.x, scale.y), 0.001f);
  shape->m_p.Set(offset.x, offset.y);
  return shape;
}

void CircleCollider::SetRadius(float radius) {
  _radius = radius;
  Rebuild();
}

std::unique_ptr<b2Shape> PolygonCollider::MakeShape(Vector2 offset, Vector2 scale) const {
  if (_points.size() < 3 || _points.size() > b2_maxPolygonVertices) {
    Log::Error("A polygon collider on \"" + GetObject().Name() + "\" needs 3 to 8 points.");
    return nullptr;
  }
  std::vector<b2Vec2> points;
  for (Vector2 p : _points) points.emplace_back(p.x * scale.x + offset.x, p.y * scale.y + offset.y);
  if (std::string problem = PolygonProblem(points); !problem.empty()) {
    Log::Error("A polygon collider on \"" + GetObject().Name() + "\" " + problem + ".");
    return nullptr;
  }
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(points.data(), static_cast<int32>(points.size()));
  return shape;
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
  _points = std::move(points);
  Rebuild();
}

}  // namespace rf
