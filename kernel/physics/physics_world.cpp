/*
 * Runs the physics service in fixed steps and keeps its bodies and the scene's transforms in
 * agreement. Each step pushes moved transforms in, remembers the old poses, simulates, writes the
 * new poses out and then delivers contacts to behaviours. Version numbers on the transforms tell a
 * pose this world wrote from one that other code set, so every pose written here must also record
 * its version. Contacts and query hits name colliders by sequence number, which ColliderOf turns
 * back into a live pointer or null.
 */
#include "kernel/physics/physics_world.h"

#include <algorithm>

#include "base/internal_check.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"

namespace rf {

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
  // The scratch lists start with room enough for a level, so no step of it allocates; the
  // begins' list swaps with the log's, so it takes the same room.
  _delivering.reserve(ContactLog::kRoom);
  _staying.reserve(ContactLog::kRoom);
  _targets.reserve(kTargetRoom);
  _colliders.reserve(kColliderRoom);
  _shapeHits.reserve(ContactLog::kRoom);
  _castHits.reserve(ContactLog::kRoom);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetIterations(int velocity, int position) {
  // The service is given at least one iteration of each kind, even for zero or negative input.
  _velocityIterations = std::max(1, velocity);
  _positionIterations = std::max(1, position);
}

void PhysicsWorld::Register(Body* body) { _bodies.push_back(body); }
void PhysicsWorld::Unregister(Body* body) { std::erase(_bodies, body); }

void PhysicsWorld::RegisterCollider(Collider* collider) { _colliders[collider->Sequence()] = collider; }

void PhysicsWorld::UnregisterCollider(Collider* collider) {
  auto at = _colliders.find(collider->Sequence());
  // Erases the entry only if it still points to this collider, so another one registered under the
  // same number stays.
  if (at != _colliders.end() && at->second == collider) _colliders.erase(at);
}

void PhysicsWorld::ForgetCollider(Collider* collider) { _service.Contacts().ForgetOwner(collider->Sequence()); }

// Null for an unknown number as well as for a collider already destroyed, so callers need a single
// test.
Collider* PhysicsWorld::ColliderOf(uint64_t sequence) const {
  auto at = _colliders.find(sequence);
  return at != _colliders.end() && at->second->IsAlive() ? at->second : nullptr;
}

void PhysicsWorld::SyncTransforms() {
  for (Body* body : _bodies) {
    if (!body->_body) continue;
    const Transform& t = body->GetTransform();
    // An equal version means the transform still has the pose last exchanged with the service, so
    // there is nothing to push.
    if (t.Version() == body->_syncedVersion) continue;
    Vector3 p = t.Position();
    _service.SetPose(body->_body, {p.x, p.y}, glm::radians(t.Angle()));
    // A sleeping body moved by code has to wake, or it could hang at its new place without
    // falling.
    _service.SetAwake(body->_body, true);
    body->_syncedVersion = t.Version();
  }
  SyncStaticColliders();
}

// Colliders with a static body of their own follow their transforms the same way, in the
// world's order of bodies.
void PhysicsWorld::SyncStaticColliders() {
  const BodyId ground = _service.GroundBodyIfMade();
  for (BodyId b = _service.FirstBody(); b; b = _service.NextBody(b)) {
    if (b == ground || _service.Kind(b) != BodyKind::Static) continue;
    // A static body made for a collider is found through its first shape. The _ownBody test leaves
    // out static bodies that belong to a Body component, which SyncTransforms has already handled.
    Collider* c = ColliderOf(_service.FirstShapeOwner(b));
    if (!c || c->_ownBody != b) continue;
    const Transform& t = c->GetTransform();
    if (t.Version() == c->_syncedVersion) continue;
    Vector3 p = t.Position();
    _service.SetPose(b, {p.x, p.y}, glm::radians(t.Angle()));
    c->_syncedVersion = t.Version();
  }
}

bool PhysicsWorld::Moves(const Body& body) const {
  return body._body && body._bodyType != BodyType::Static && _service.Enabled(body._body);
}

void PhysicsWorld::RememberPreviousPoses() {
  for (Body* body : _bodies) {
    if (!Moves(*body)) {
      // Clearing the flag keeps ShowInterpolated from blending out of an old pose if the body
      // starts to move again before the next step.
      body->_hasPrevious = false;
      continue;
    }
    body->_previousPosition = _service.Position(body->_body);
    body->_previousAngle = _service.Angle(body->_body);
    body->_hasPrevious = true;
  }
}

void PhysicsWorld::ShowInterpolated(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  for (Body* body : _bodies) {
    if (!body->_hasPrevious || !Moves(*body)) continue;
    Transform& t = body->GetTransform();
    if (t.Version() != body->_syncedVersion) continue;  // code moved it since the step
    Vector2 p = _service.Position(body->_body);
    // Moving from x = 2 to x = 4 with alpha 0.25 shows x = 2.5; alpha 1 shows the simulated pose
    // itself.
    Vector2 shown = body->_previousPosition + (p - body->_previousPosition) * alpha;
    float angle = body->_previousAngle + (_service.Angle(body->_body) - body->_previousAngle) * alpha;
    t.SetPose(Vector3(shown, t.Position().z), RotationZ(glm::degrees(angle)));
    // The synced version stops SyncTransforms from pushing the blended pose into the simulation,
    // and the shown version lets RestoreSimulatedPoses recognise it.
    body->_syncedVersion = body->_shownVersion = t.Version();
  }
}

void PhysicsWorld::RestoreSimulatedPoses() {
  for (Body* body : _bodies) {
    // A version other than the shown one means code has moved the transform since; its pose is
    // kept, and SyncTransforms carries it into the body.
    if (!Moves(*body) || body->GetTransform().Version() != body->_shownVersion) continue;
    Transform& t = body->GetTransform();
    Vector2 p = _service.Position(body->_body);
    t.SetPose(Vector3(p.x, p.y, t.Position().z), RotationZ(glm::degrees(_service.Angle(body->_body))));
    body->_syncedVersion = t.Version();
  }
}

void PhysicsWorld::WriteBackPoses() {
  for (Body* body : _bodies) {
    if (!Moves(*body)) continue;
    Transform& t = body->GetTransform();
    Vector2 p = _service.Position(body->_body);
    Vector3 old = t.Position();
    t.SetPose(Vector3(p.x, p.y, old.z), RotationZ(glm::degrees(_service.Angle(body->_body))));
    // Without this the next SyncTransforms would take the written pose for a move by code and wake
    // the body at every step.
    body->_syncedVersion = t.Version();
  }
}

// The order matters: previous poses are read after the sync, so a body that code has moved blends
// from its new place, and contacts go out last, so callbacks see the transforms of the finished
// step.
void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  RememberPreviousPoses();
  _service.Step(dt, _velocityIterations, _positionIterations);
  ++_steps;
  WriteBackPoses();
  Deliver();
}

void PhysicsWorld::Tell(Collider& self, Collider& other, const ContactRecord& record, bool selfIsA) {
  // Copy: a callback may add components to the object.
  _targets.clear();
  for (auto& c : self.GetObject().Components()) _targets.push_back(c.get());
  for (Component* c : _targets) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled() || !c->Class().isBehaviour) continue;
    // With the other collider gone there is nothing left to report to the remaining components.
    if (!other.IsAlive()) return;
    _engine.EnsureStarted(*c);
    // Starting the component may run code that disables or destroys either side, so the tests are
    // repeated before the callback.
    if (!c->IsAlive() || !c->IsActiveAndEnabled() || !other.IsAlive()) continue;
    if (record.trigger) {
      Guard(*c, "OnTriggerBegin", [&] { c->OnTriggerBegin(other); });
    } else {
      Collision col;
      col.collider = &other;
      col.ownCollider = &self;
      col.point = record.point;
      // The record is written from A's side. A normal of (0, 1) reaches B's behaviours as (0, -1),
      // and the relative velocity is turned round likewise.
      col.normal = selfIsA ? record.normal : -record.normal;
      col.relativeVelocity = selfIsA ? record.relativeVelocity : -record.relativeVelocity;
      Guard(*c, "OnCollisionBegin", [&] { c->OnCollisionBegin(col); });
    }
  }
}

// Works like Tell, with the same copied list and the same second test after starting, for trigger
// pairs that go on overlapping.
void PhysicsWorld::TellStaying(Collider& self, Collider& other) {
  _targets.clear();
  for (auto& c : self.GetObject().Components()) _targets.push_back(c.get());
  for (Component* c : _targets) {
    if (!c->IsAlive() || !c->IsActiveAndEnabled() || !c->Class().isBehaviour || !other.IsAlive()) continue;
    _engine.EnsureStarted(*c);
    if (!c->IsActiveAndEnabled() || !other.IsAlive()) continue;
    Guard(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
  }
}

void PhysicsWorld::Deliver() {
  // The scratch lists keep their storage from step to step: no allocation in a steady step.
  RF_ASSERT(_delivering.empty());  // a delivery never runs inside another
  _service.Contacts().TakeBegins(_delivering);
  // A pair met while one of its colliders was already destroyed is no contact.
  std::erase_if(_delivering, [this](const ContactRecord& r) { return !ColliderOf(r.ownerA) || !ColliderOf(r.ownerB); });
  for (const ContactRecord& r : _delivering) {
    Collider* a = ColliderOf(r.ownerA);
    Collider* b = ColliderOf(r.ownerB);
    if (!a || !b) continue;
    // Listed before the callbacks, so a new trigger pair that survives them gets its first
    // OnTriggerStay in the same step as its OnTriggerBegin.
    if (r.trigger) _service.Contacts().AddOverlap(r);
    Tell(*a, *b, r, true);
    // The callbacks on A's side may have destroyed either collider, so both are looked up again
    // before B's side is told.
    a = ColliderOf(r.ownerA);
    b = ColliderOf(r.ownerB);
    if (a && b) Tell(*b, *a, r, false);
  }
  _delivering.clear();
  // Every pair still overlapping after this step, the new ones included, in creation order.
  _staying.assign(_service.Contacts().Overlaps().begin(), _service.Contacts().Overlaps().end());
  // Walks a copy, because callbacks may change the service's own list of overlaps. Each side is
  // looked up anew for the same reason as above.
  for (const OverlapRecord& o : _staying) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = ColliderOf(side == 0 ? o.a : o.b);
      Collider* other = ColliderOf(side == 0 ? o.b : o.a);
      if (!self || !other) break;
      TellStaying(*self, *other);
    }
  }
}

std::vector<CastHit> PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                 uint32_t layerMask) {
  std::vector<CastHit> out;
  CircleCastAll(origin, radius, direction, distance, out, layerMask);
  return out;
}

void PhysicsWorld::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                 std::vector<CastHit>& out, uint32_t layerMask) {
  out.clear();
  // Queries between steps must see transforms that code has moved since the last one.
  SyncTransforms();
  _service.CircleCastAll(origin, radius, direction, distance, layerMask, _queriesHitTriggers, _shapeHits);
  for (const ShapeHit& hit : _shapeHits) {
    Collider* c = ColliderOf(hit.owner);
    // Dropping hits keeps the rest in the service's order, which CircleCast relies on when it
    // takes the first.
    if (!c || !c->IsActiveAndEnabled()) continue;
    out.push_back(CastHit{c, hit.point, hit.normal, hit.distance, hit.fraction});
  }
}

std::optional<CastHit> PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                                uint32_t layerMask) {
  CircleCastAll(origin, radius, direction, distance, _castHits, layerMask);
  if (_castHits.empty()) return std::nullopt;
  return _castHits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) {
  std::vector<Collider*> out;
  // A circle of radius 0.001 that travels no distance stands in for the point, so a collider
  // within that margin of it can count as well.
  for (auto& hit : CircleCastAll(point, 0.001f, {0, 0}, 0, layerMask)) out.push_back(hit.collider);
  return out;
}

}  // namespace rf
