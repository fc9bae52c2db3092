/*
 * Runs a Box2D world behind handles. Bodies, shapes and joints sit in slot tables, and the slot
 * number stored in each Box2D object leads from a callback back to its handle, owner and layer.
 * During a step, Box2D asks the filter about layer pairs and reports contacts to the listener,
 * which passes them to the contact log. Calls that take a handle look it up first; when it finds
 * nothing they change nothing or return a default.
 */
#include "physics/physics_service.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "physics/shape_check.h"

namespace rf {
namespace {

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyKind kind) {
  switch (kind) {
    case BodyKind::Dynamic: return b2_dynamicBody;
    case BodyKind::Kinematic: return b2_kinematicBody;
    default: return b2_staticBody;
  }
}

BodyKind FromB2(b2BodyType type) {
  switch (type) {
    case b2_dynamicBody: return BodyKind::Dynamic;
    case b2_kinematicBody: return BodyKind::Kinematic;
    default: return BodyKind::Static;
  }
}

// The Box2D shape of a description; the polygon's points already checked.
std::unique_ptr<b2Shape> MakeShape(const ShapeDesc& desc) {
  switch (desc.kind) {
    case ShapeKind::Box: {
      auto shape = std::make_unique<b2PolygonShape>();
      // The half sizes are measured from the center. The box has no angle of its own and turns
      // with its body.
      shape->SetAsBox(desc.halfSize.x, desc.halfSize.y, ToB2(desc.center), 0);
      return shape;
    }
    case ShapeKind::Circle: {
      auto shape = std::make_unique<b2CircleShape>();
      shape->m_radius = desc.radius;
      shape->m_p = ToB2(desc.center);
      return shape;
    }
    case ShapeKind::Polygon: {
      std::vector<b2Vec2> points;
      for (Vector2 p : desc.points) points.push_back(ToB2(p));
      auto shape = std::make_unique<b2PolygonShape>();
      // Box2D copies the points and builds their convex hull, so the local list may go afterwards
      // and the stored order can differ from the given one.
      shape->Set(points.data(), static_cast<int32>(points.size()));
      return shape;
    }
  }
  return nullptr;
}

}  // namespace

// Turns Box2D's contact callbacks into log entries. The world is locked while a step calls these,
// so they only record; bodies and shapes must be made or destroyed after the step.
struct PhysicsService::Listener : b2ContactListener {
  PhysicsService* service;
  void BeginContact(b2Contact* contact) override {
    const ShapeSlot* a = service->SlotOf(*contact->GetFixtureA());
    const ShapeSlot* b = service->SlotOf(*contact->GetFixtureB());
    if (!a || !b) return;
    ContactRecord r;
    r.shapeA = service->IdOf(*contact->GetFixtureA());
    r.shapeB = service->IdOf(*contact->GetFixtureB());
    r.ownerA = a->owner;
    r.ownerB = b->owner;
    r.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Box2D computes no contact points for sensors, so a trigger's geometry stays at zero.
    if (!r.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      r.normal = FromB2(m.normal);
      // Without a contact point there is no location to read, so body A's position stands in for
      // it.
      r.point = contact->GetManifold()->pointCount > 0 ? FromB2(m.points[0])
                                                       : FromB2(contact->GetFixtureA()->GetBody()->GetPosition());
      b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(r.point));
      b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(r.point));
      // Velocities are taken at the contact point, so spin counts too. If a moves at (1, 0) and b
      // at (-2, 0), the result is (-3, 0).
      r.relativeVelocity = FromB2(vb - va);
    }
    service->_contacts.Began(r);
  }
  void EndContact(b2Contact* contact) override {
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const ShapeSlot* a = service->SlotOf(*contact->GetFixtureA());
    const ShapeSlot* b = service->SlotOf(*contact->GetFixtureB());
    if (!a || !b) return;
    service->_contacts.Ended(a->owner, b->owner, trigger);
  }
};

// Replaces Box2D's category and mask bits with the layer matrix. The answer is kept for an
// existing contact until a fixture is refiltered.
struct PhysicsService::Filter : b2ContactFilter {
  PhysicsService* service;
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    const ShapeSlot* a = service->SlotOf(*fa);
    const ShapeSlot* b = service->SlotOf(*fb);
    if (!a || !b) return true;
    return service->LayersCollide(a->layer, b->layer);
  }
};

// A body's destruction takes its joints and fixtures along: their handles go too.
struct PhysicsService::Goodbye : b2DestructionListener {
  PhysicsService* service;
  // Box2D calls these only for what goes along with a body. DestroyJoint and DestroyShape get no
  // such call and remove their handles themselves.
  void SayGoodbye(b2Joint* joint) override { service->_joints.Remove(service->IdOf(*joint)); }
  // By now Box2D has already ended the body's contacts, so EndContact could still find this slot.
  void SayGoodbye(b2Fixture* fixture) override { service->_shapes.Remove(service->IdOf(*fixture)); }
};

// The world keeps plain pointers to the three callback objects, so this service owns them. They
// are attached before any body exists, so no event is missed.
PhysicsService::PhysicsService(Vector2 gravity) {
  _world = std::make_unique<b2World>(ToB2(gravity));
  _listener = std::make_unique<Listener>();
  _listener->service = this;
  _filter = std::make_unique<Filter>();
  _filter->service = this;
  _goodbye = std::make_unique<Goodbye>();
  _goodbye->service = this;
  _world->SetContactListener(_listener.get());
  _world->SetContactFilter(_filter.get());
  _world->SetDestructionListener(_goodbye.get());
  // All bits set: each of the 32 layers collides with each other one, and with itself, until
  // SetLayerCollision says otherwise.
  _matrix.fill(0xffffffffu);
  _found.reserve(ContactLog::kRoom);
}

PhysicsService::~PhysicsService() {
  // The world's destructor tells no listener; nothing must reach this service's tables.
  _world->SetContactListener(nullptr);
  _world->SetDestructionListener(nullptr);
}

float PhysicsService::LinearSlop() { return b2_linearSlop; }

// Box2D's user data holds the slot alone: it fits a pointer on every target, and a slot in
// use names one thing. Box2D hands user data out from mutable objects only.
BodyId PhysicsService::IdOf(const b2Body& body) const {
  return _bodies.IdAt(static_cast<uint32_t>(const_cast<b2Body&>(body).GetUserData().pointer));
}
ShapeId PhysicsService::IdOf(const b2Fixture& fixture) const {
  return _shapes.IdAt(static_cast<uint32_t>(const_cast<b2Fixture&>(fixture).GetUserData().pointer));
}
JointId PhysicsService::IdOf(const b2Joint& joint) const {
  return _joints.IdAt(static_cast<uint32_t>(const_cast<b2Joint&>(joint).GetUserData().pointer));
}

// The table gives a pointer to its stored body pointer, or null for a handle that no longer
// matches; this unwraps it to one null check for the callers.
b2Body* PhysicsService::Find(BodyId body) const {
  b2Body* const* found = _bodies.Find(body);
  return found ? *found : nullptr;
}

const PhysicsService::ShapeSlot* PhysicsService::SlotOf(const b2Fixture& fixture) const {
  return _shapes.Find(IdOf(fixture));
}

// The generation is part of the number, so a later body in the same slot gets a different
// identity. Slot 3 of generation 2 gives 2 * 2^32 + 3 = 8589934595.
uint64_t PhysicsService::Identity(const b2Body& body) const { return IdOf(body).Packed(); }

Vector2 PhysicsService::Gravity() const { return FromB2(_world->GetGravity()); }

void PhysicsService::SetGravity(Vector2 gravity) {
  _world->SetGravity(ToB2(gravity));
  // A body asleep at rest would otherwise stay put under the new pull.
  for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
    // Gravity does not move static and kinematic bodies, so they need no waking.
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
  }
}

void PhysicsService::SetLayerCollision(int a, int b, bool collide) {
  // A row has 32 bits, so a layer outside 0 to 31 has no place in the matrix and the call is
  // ignored.
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (collide) {
    // Both halves are kept equal, since Box2D may present a pair either way round. For layers 2
    // and 5, row 2 gets bit 5 and row 5 gets bit 2.
    _matrix[a] |= 1u << b;
    _matrix[b] |= 1u << a;
  } else {
    _matrix[a] &= ~(1u << b);
    _matrix[b] &= ~(1u << a);
  }
  // Contacts that already exist would keep their old answer; refiltering makes Box2D ask the
  // filter again in the next step.
  for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

// Both layers must be 0 to 31: a picks the row and b is a shift count.
bool PhysicsService::LayersCollide(int a, int b) const { return (_matrix[a] >> b) & 1u; }

// The contact and filter callbacks run inside this call, so the step's begins are complete in the
// log once it returns.
void PhysicsService::Step(float dt, int velocityIterations, int positionIterations) {
  _world->Step(dt, velocityIterations, positionIterations);
}

BodyId PhysicsService::CreateBody(const BodyDesc& desc) {
  b2BodyDef def;
  def.type = ToB2(desc.kind);
  def.position = ToB2(desc.position);
  def.angle = desc.angle;
  b2Body* body = _world->CreateBody(&def);
  BodyId id = _bodies.Add(body);
  // The slot is known only after Add. The body has no fixtures yet, so no contact callback can
  // need it earlier.
  body->GetUserData().pointer = id.slot;
  return id;
}

void PhysicsService::DestroyBody(BodyId id) {
  b2Body* body = Find(id);
  if (!body) return;
  _world->DestroyBody(body);  // the goodbye frees its shapes' and joints' handles
  _bodies.Remove(id);
  // Lets GroundBody make a new one at its next call instead of returning a dead handle.
  if (id == _ground) _ground = {};
}

// Made on first use, as a static body at the origin, and shared after that. It is an ordinary body
// of the world, so a walk with FirstBody and NextBody meets it too.
BodyId PhysicsService::GroundBody() {
  if (!_ground) _ground = CreateBody(BodyDesc{});
  return _ground;
}

// Box2D puts new bodies at the front of its list, so a walk from here goes from newest to oldest.
BodyId PhysicsService::FirstBody() const {
  const b2Body* body = _world->GetBodyList();
  return body ? IdOf(*body) : BodyId{};
}

// A destroyed body has no next one. A walk that destroys bodies must fetch the next handle before
// it destroys the current one.
BodyId PhysicsService::NextBody(BodyId id) const {
  const b2Body* body = Find(id);
  const b2Body* next = body ? body->GetNext() : nullptr;
  return next ? IdOf(*next) : BodyId{};
}

BodyKind PhysicsService::Kind(BodyId id) const {
  const b2Body* body = Find(id);
  return body ? FromB2(body->GetType()) : BodyKind::Static;
}

void PhysicsService::SetKind(BodyId id, BodyKind kind) {
  // A change of type makes Box2D recompute the mass from the fixtures, so a mass set by
  // SetDynamicMass has to be set again.
  if (b2Body* body = Find(id)) body->SetType(ToB2(kind));
}

void PhysicsService::SetGravityScale(BodyId id, float scale) {
  if (b2Body* body = Find(id)) body->SetGravityScale(scale);
}

void PhysicsService::SetDamping(BodyId id, float linear, float angular) {
  if (b2Body* body = Find(id)) {
    body->SetLinearDamping(linear);
    body->SetAngularDamping(angular);
  }
}

void PhysicsService::SetFixedRotation(BodyId id, bool fixed) {
  // Changing this flag also recomputes the mass from the fixtures and stops the body's spin;
  // SetDynamicMass belongs after it.
  if (b2Body* body = Find(id)) body->SetFixedRotation(fixed);
}

void PhysicsService::SetBullet(BodyId id, bool bullet) {
  // Bullets get continuous collision against other moving bodies too, at a higher cost per step.
  if (b2Body* body = Find(id)) body->SetBullet(bullet);
}

bool PhysicsService::Enabled(BodyId id) const {
  const b2Body* body = Find(id);
  return body && body->IsEnabled();
}

void PhysicsService::SetEnabled(BodyId id, bool enabled) {
  // Disabling takes the body out of collision and ends its contacts, so the listener hears those
  // ends during this call.
  if (b2Body* body = Find(id)) body->SetEnabled(enabled);
}

void PhysicsService::SetAwake(BodyId id, bool awake) {
  // Putting a body to sleep also clears its velocities and pending forces.
  if (b2Body* body = Find(id)) body->SetAwake(awake);
}

// Gives a body a total mass while keeping the way its shapes spread it. Box2D recomputes the mass
// when a shape with density is added or any shape is removed, so call this after the shapes are in
// place. Box2D ignores the result for a body that is not dynamic.
void PhysicsService::SetDynamicMass(BodyId id, float mass) {
  b2Body* body = Find(id);
  if (!body) return;
  // Start again from the fixtures' densities, so that repeated calls do not scale an already
  // scaled inertia.
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  if (data.mass > 0) {
    // Keep the shape's distribution, scaled to the body's mass.
    float k = mass / data.mass;
    // Box2D gives inertia about the body's origin. The part about the mass centre is scaled, and
    // the offset part is added back for the new mass. With mass 2, centre (1, 0), inertia 5 and a
    // new mass of 6, k is 3 and the result is (5 - 2) * 3 + 6 = 15.
    data.I = (data.I - data.mass * b2Dot(data.center, data.center)) * k + mass * b2Dot(data.center, data.center);
  } else {
    // The fixtures give no mass to scale, so the mass sits at the body's origin with an inertia in
    // proportion to it: mass 4 gives 0.2.
    data.center.SetZero();
    data.I = mass * 0.05f;
  }
  data.mass = mass;
  // Box2D asserts that the inertia about the centre stays positive; without one the
  // body does not turn.
  if (!(data.I - mass * b2Dot(data.center, data.center) > 0) || !std::isfinite(data.I)) data.I = 0;
  body->SetMassData(&data);
}

Vector2 PhysicsService::Position(BodyId id) const {
  const b2Body* body = Find(id);
  return body ? FromB2(body->GetPosition()) : Vector2(0, 0);
}

float PhysicsService::Angle(BodyId id) const {
  const b2Body* body = Find(id);
  return body ? body->GetAngle() : 0;
}

void PhysicsService::SetPose(BodyId id, Vector2 position, float angle) {
  // Places the body at once, without sweeping through what lies between; contacts are updated in
  // the next step.
  if (b2Body* body = Find(id)) body->SetTransform(ToB2(position), angle);
}

Vector2 PhysicsService::LocalPoint(BodyId id, Vector2 worldPoint) const {
  const b2Body* body = Find(id);
  return body ? FromB2(body->GetLocalPoint(ToB2(worldPoint))) : worldPoint;
}

Vector2 PhysicsService::Velocity(BodyId id) const {
  const b2Body* body = Find(id);
  return body ? FromB2(body->GetLinearVelocity()) : Vector2(0, 0);
}

void PhysicsService::SetVelocity(BodyId id, Vector2 velocity) {
  // Box2D ignores this for a static body, and wakes a sleeping one when the velocity is not zero.
  if (b2Body* body = Find(id)) body->SetLinearVelocity(ToB2(velocity));
}

float PhysicsService::AngularVelocity(BodyId id) const {
  const b2Body* body = Find(id);
  return body ? body->GetAngularVelocity() : 0;
}

void PhysicsService::SetAngularVelocity(BodyId id, float radiansPerSecond) {
  if (b2Body* body = Find(id)) body->SetAngularVelocity(radiansPerSecond);
}

// Forces add up until the next step uses and clears them, so a steady push must be applied before
// each step. The true wakes a sleeping body, here and in the calls below.
void PhysicsService::ApplyForce(BodyId id, Vector2 force) {
  if (b2Body* body = Find(id)) body->ApplyForceToCenter(ToB2(force), true);
}

// Changes the velocity at once by impulse over mass, with no time step involved: an impulse of 6
// on a mass of 2 adds 3.
void PhysicsService::ApplyImpulse(BodyId id, Vector2 impulse) {
  if (b2Body* body = Find(id)) body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

// A force whose line misses the centre of mass also turns the body.
void PhysicsService::ApplyForceAt(BodyId id, Vector2 force, Vector2 worldPoint) {
  if (b2Body* body = Find(id)) body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void PhysicsService::ApplyImpulseAt(BodyId id, Vector2 impulse, Vector2 worldPoint) {
  if (b2Body* body = Find(id)) body->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}

void PhysicsService::ApplyTorque(BodyId id, float torque) {
  if (b2Body* body = Find(id)) body->ApplyTorque(torque, true);
}

void PhysicsService::ApplyAngularImpulse(BodyId id, float impulse) {
  if (b2Body* body = Find(id)) body->ApplyAngularImpulse(impulse, true);
}

std::string PhysicsService::PolygonProblem(const std::vector<Vector2>& points) {
  std::vector<b2Vec2> native;
  for (Vector2 p : points) native.push_back(ToB2(p));
  // The rf:: picks the free function; the bare name would find this member first.
  return rf::PolygonProblem(native);
}

std::string PhysicsService::ShapeProblem(const ShapeDesc& shape) {
  if (shape.kind == ShapeKind::Polygon) {
    // The count comes first because building the polygon in MakeShape asserts on a number of
    // points that Box2D does not accept.
    if (shape.points.size() < 3 || shape.points.size() > kMaxPolygonPoints) return "needs 3 to 8 points";
    if (std::string problem = PolygonProblem(shape.points); !problem.empty()) return problem;
  }
  return rf::ShapeProblem(*MakeShape(shape));
}

std::string PhysicsService::MassProblem(BodyId id, const ShapeDesc& shape) const {
  const b2Body* body = Find(id);
  if (!body) return "";
  // Tries the shape against the body without attaching it, so the body's mass stays as it is. A
  // missing body gives the same empty answer as no problem.
  return rf::MassProblem(*body, *MakeShape(shape), shape.density);
}

// Expects a description that ShapeProblem accepts, since Box2D asserts on bad polygon points
// instead of returning an error.
ShapeId PhysicsService::CreateShape(BodyId id, const ShapeDesc& desc) {
  b2Body* body = Find(id);
  if (!body) return {};
  std::unique_ptr<b2Shape> shape = MakeShape(desc);
  b2FixtureDef def;
  // Box2D clones the shape when it makes the fixture, so this one may be freed at the end of the
  // call.
  def.shape = shape.get();
  def.isSensor = desc.sensor;
  def.friction = desc.friction;
  def.restitution = desc.restitution;
  def.density = desc.density;
  // The slot first: Box2D may ask the filter about the fixture as it is made.
  ShapeId shapeId = _shapes.Add(ShapeSlot{nullptr, desc.owner, desc.layer});
  def.userData.pointer = shapeId.slot;
  // Until this line the slot has an owner and a layer but no fixture, which is enough for the
  // filter.
  _shapes.Find(shapeId)->fixture = body->CreateFixture(&def);
  return shapeId;
}

void PhysicsService::DestroyShape(ShapeId id) {
  ShapeSlot* slot = _shapes.Find(id);
  if (!slot) return;
  // Box2D ends the shape's contacts as it goes, naming it: the slot stays until then.
  slot->fixture->GetBody()->DestroyFixture(slot->fixture);
  _shapes.Remove(id);
}

BodyId PhysicsService::BodyOf(ShapeId id) const {
  const ShapeSlot* slot = _shapes.Find(id);
  // The slot stores no body; the fixture already knows it.
  return slot ? IdOf(*slot->fixture->GetBody()) : BodyId{};
}

void PhysicsService::SetSensor(ShapeId id, bool sensor) {
  if (ShapeSlot* slot = _shapes.Find(id)) slot->fixture->SetSensor(sensor);
}

void PhysicsService::SetLayer(ShapeId id, int layer) {
  if (ShapeSlot* slot = _shapes.Find(id)) slot->layer = layer;
}

// Box2D puts new fixtures at the front of a body's list, so this is the owner of the shape added
// last. 0 means no body or no shape.
uint64_t PhysicsService::FirstShapeOwner(BodyId id) const {
  const b2Body* body = Find(id);
  if (!body || !body->GetFixtureList()) return 0;
  const ShapeSlot* slot = SlotOf(*body->GetFixtureList());
  return slot ? slot->owner : 0;
}

int PhysicsService::LayerOf(const b2Fixture& fixture) const {
  const ShapeSlot* slot = SlotOf(fixture);
  return slot ? slot->layer : 0;
}

JointId PhysicsService::CreateDistanceJoint(const DistanceJointDesc& desc) {
  b2Body* a = Find(desc.a);
  b2Body* b = Find(desc.b);
  // Box2D asserts that a joint connects two different bodies.
  if (!a || !b || a == b) return {};
  b2DistanceJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = ToB2(desc.localAnchorA);
  def.localAnchorB = ToB2(desc.localAnchorB);
  def.collideConnected = desc.collideConnected;
  // The slot is taken with a null joint so that its number can go into the definition; the pointer
  // is filled in right after creation. Length and limits keep Box2D's defaults until
  // SetDistanceLimits is called.
  JointId id = _joints.Add(nullptr);
  def.userData.pointer = id.slot;
  *_joints.Find(id) = _world->CreateJoint(&def);
  return id;
}

void PhysicsService::DestroyJoint(JointId id) {
  b2Joint** joint = _joints.Find(id);
  if (!joint) return;
  // The joint must go before its handle, because the pointer is read from the table entry.
  _world->DestroyJoint(*joint);
  _joints.Remove(id);
}

void PhysicsService::SetDistanceLimits(JointId id, float length, float minLength, float maxLength, float stiffness,
                                       float damping) {
  b2Joint** found = _joints.Find(id);
  if (!found) return;
  // CreateDistanceJoint is what fills this table, so the cast matches the joint's real type.
  auto* j = static_cast<b2DistanceJoint*>(*found);
  j->SetLength(length);
  // Open the lower limit first, so the upper one is not clamped by the old lower one.
  j->SetMinLength(b2_linearSlop);
  // Box2D raises a maximum below the current minimum up to that minimum. Going from limits of 5
  // and 8 to 1 and 3, the maximum would otherwise end at 5.
  j->SetMaxLength(maxLength);
  j->SetMinLength(minLength);
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

// Sweeps a circle along a line and lists the shapes it meets, nearest first. A box query finds
// candidates, the layer and sensor checks drop some, and an exact overlap test or shape cast
// decides the rest.
void PhysicsService::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask,
                                   bool hitSensors, std::vector<ShapeHit>& out) {
  out.clear();
  // A direction too short to normalize becomes zero instead of being divided by a length near
  // zero.
  Vector2 dir = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector2(0, 0);
  if (distance < 0) distance = 0;
  Vector2 end = origin + dir * distance;
  b2AABB box;
  // The box covers the circle's whole path. From (0, 0) along (1, 0) for 4 with radius 1, it runs
  // from (-1, -1) to (5, 1).
  box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
  box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);

  struct Query : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Query(std::vector<b2Fixture*>& list) : found(list) {}
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      // True keeps the query going; false would stop it at the first fixture.
      return true;
    }
  } query(_found);
  // The list is a member so that its storage is reused between casts; what the last cast left must
  // go first.
  _found.clear();
  // Box2D compares bounding boxes here, so the list can hold fixtures that the circle never
  // touches.
  _world->QueryAABB(&query, box);

  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform start;
  start.Set(ToB2(origin), 0);
  for (b2Fixture* f : _found) {
    const ShapeSlot* slot = SlotOf(*f);
    if (!slot) continue;
    if (f->IsSensor() && !hitSensors) continue;
    // One bit per layer: a mask of 5 accepts layers 0 and 2.
    if (!((layerMask >> slot->layer) & 1u)) continue;
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      ShapeHit hit;
      hit.shape = IdOf(*f);
      hit.owner = slot->owner;
      // A shape already touching the circle at the start is handled apart from the cast: the hit
      // is at the origin and its normal faces back along the path.
      if (b2TestOverlap(f->GetShape(), child, &circle, 0, xf, start)) {
        hit.point = origin;
        hit.normal = -dir;
      } else if (distance > 0) {
        b2ShapeCastInput in;
        // Proxy A is the shape, held still, and proxy B is the circle that moves. The radius
        // belongs to the circle's proxy, so the sweep is that of a full disc and not a point.
        in.proxyA.Set(f->GetShape(), child);
        in.proxyB.Set(&circle, 0);
        in.transformA = xf;
        in.transformB = start;
        in.translationB = ToB2(dir * distance);
        b2ShapeCastOutput cast;
        if (!b2ShapeCast(&cast, &in)) continue;
        hit.fraction = cast.lambda;
        // Lambda is the part of the path covered before the hit: 0.25 of a distance of 8 gives 2.
        hit.distance = cast.lambda * distance;
        hit.point = FromB2(cast.point);
        hit.normal = FromB2(cast.normal);
      } else {
        // With no distance to travel, a shape that does not overlap cannot be hit.
        continue;
      }
      out.push_back(hit);
      // One hit is enough for a fixture, so its remaining children are skipped.
      break;
    }
  }
  // Hits that tie on both keys are of one shape and equal, so a plain sort (which needs no
  // buffer) gives the one order.
  std::sort(out.begin(), out.end(), [](const ShapeHit& x, const ShapeHit& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return x.owner < y.owner;
  });
}

// Lists the fixtures in world coordinates. Corner points go into one shared list, and each view
// holds the index of its first point and a count, so the two lists belong together and are cleared
// together.
void PhysicsService::DescribeShapes(std::vector<ShapeView>& shapes, std::vector<Vector2>& points) const {
  shapes.clear();
  points.clear();
  for (const b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
    const b2Transform& xf = body->GetTransform();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      ShapeView view;
      view.body = FromB2(body->GetType());
      view.awake = body->IsAwake();
      view.sensor = f->IsSensor();
      // A circle adds no points. A box that follows one at the start of the list has first 0 and
      // count 4.
      view.first = points.size();
      const b2Shape* shape = f->GetShape();
      switch (shape->GetType()) {
        case b2Shape::e_circle: {
          auto* c = static_cast<const b2CircleShape*>(shape);
          b2Vec2 center = b2Mul(xf, c->m_p);
          view.circle = true;
          view.center = FromB2(center);
          view.radius = c->m_radius;
          // The spoke runs along the body's own x axis, so it shows how the circle is turned. With
          // centre (3, 1), radius 2 and angle 0 it ends at (5, 1).
          view.spokeEnd = FromB2(center + c->m_radius * xf.q.GetXAxis());
          break;
        }
        case b2Shape::e_polygon: {
          auto* p = static_cast<const b2PolygonShape*>(shape);
          for (int i = 0; i < p->m_count; ++i) points.push_back(FromB2(b2Mul(xf, p->m_vertices[i])));
          break;
        }
        case b2Shape::e_edge: {
          auto* e = static_cast<const b2EdgeShape*>(shape);
          points.push_back(FromB2(b2Mul(xf, e->m_vertex1)));
          points.push_back(FromB2(b2Mul(xf, e->m_vertex2)));
          // The two ends are not joined; the same holds for a chain.
          view.closed = false;
          break;
        }
        case b2Shape::e_chain: {
          auto* c = static_cast<const b2ChainShape*>(shape);
          for (int i = 0; i < c->m_count; ++i) points.push_back(FromB2(b2Mul(xf, c->m_vertices[i])));
          view.closed = false;
          break;
        }
        // This continues the fixture loop, so a shape of another type adds neither a view nor
        // points.
        default: continue;
      }
      view.count = points.size() - view.first;
      shapes.push_back(view);
    }
  }
}

// Anchors come in pairs of world points, so joint i has its two ends at 2i and 2i + 1.
void PhysicsService::DescribeJoints(std::vector<Vector2>& anchors) const {
  anchors.clear();
  for (const b2Joint* joint = _world->GetJointList(); joint; joint = joint->GetNext()) {
    anchors.push_back(FromB2(joint->GetAnchorA()));
    anchors.push_back(FromB2(joint->GetAnchorB()));
  }
}

}  // namespace rf
