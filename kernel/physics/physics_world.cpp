#include "kernel/physics/physics_world.h"

#include <algorithm>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "base/internal_check.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"

namespace rf {
namespace {

Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

struct PhysicsWorld::Listener : b2ContactListener {
  PhysicsWorld* world;
  void BeginContact(b2Contact* contact) override {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) return;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    PendingContact pc{Ref<Collider>(a), Ref<Collider>(b), trigger, {0, 0}, {0, 0}, {0, 0}};
    if (!trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      pc.normal = FromB2(m.normal);
      pc.point = contact->GetManifold()->pointCount > 0 ? FromB2(m.points[0])
                                                        : FromB2(contact->GetFixtureA()->GetBody()->GetPosition());
      b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(pc.point));
      b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(ToB2(pc.point));
      pc.relativeVelocity = FromB2(vb - va);
    }
    world->_pending.push_back(std::move(pc));
  }
  void EndContact(b2Contact* contact) override {
    if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    world->RemoveOverlap(std::minmax(a->Sequence(), b->Sequence()));
    // A begin and its end in one step: the pair never overlapped after the step.
    std::erase_if(world->_pending, [&](const PendingContact& p) {
      return p.trigger && ((p.a.Raw() == a && p.b.Raw() == b) || (p.a.Raw() == b && p.b.Raw() == a));
    });
  }
};

struct PhysicsWorld::Filter : b2ContactFilter {
  PhysicsWorld* world;
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (!a || !b) return true;
    return world->LayersCollide(a->GetObject().Layer(), b->GetObject().Layer());
  }
};

struct PhysicsWorld::Goodbye : b2DestructionListener {
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<DistanceJoint*>(joint->GetUserData().pointer)) j->_joint = nullptr;
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (Collider* c = ColliderOf(fixture)) c->_fixture = nullptr;
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : _engine(engine) {
  _world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  _listener = std::make_unique<Listener>();
  _listener->world = this;
  _filter = std::make_unique<Filter>();
  _filter->world = this;
  _goodbye = std::make_unique<Goodbye>();
  _world->SetContactListener(_listener.get());
  _world->SetContactFilter(_filter.get());
  _world->SetDestructionListener(_goodbye.get());
  _matrix.fill(0xffffffffu);
}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::Gravity() const { return FromB2(_world->GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 gravity) {
  _world->SetGravity(ToB2(gravity));
  // A body asleep at rest would otherwise stay put under the new pull.
  for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
  }
}

void PhysicsWorld::SetIterations(int velocity, int position) {
  _velocityIterations = std::max(1, velocity);
  _positionIterations = std::max(1, position);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (collide) {
    _matrix[a] |= 1u << b;
    _matrix[b] |= 1u << a;
  } else {
    _matrix[a] &= ~(1u << b);
    _matrix[b] &= ~(1u << a);
  }
  for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return (_matrix[a] >> b) & 1u; }

b2Body* PhysicsWorld::GroundBody() {
  if (!_ground) {
    b2BodyDef def;
    _ground = _world->CreateBody(&def);
  }
  return _ground;
}

void PhysicsWorld::Register(Body* body) { _bodies.push_back(body); }
void PhysicsWorld::Unregister(Body* body) { std::erase(_bodies, body); }

void PhysicsWorld::ForgetCollider(Collider* collider) {
  std::erase_if(_overlaps, [collider](const Overlap& o) { return o.a.Raw() == collider || o.b.Raw() == collider; });
}

void PhysicsWorld::AddOverlap(const PendingContact& pc) {
  const PairKey key = std::minmax(pc.a.Raw()->Sequence(), pc.b.Raw()->Sequence());
  auto at = std::lower_bound(_overlaps.begin(), _overlaps.end(), key,
                             [](const Overlap& o, const PairKey& k) { return o.key < k; });
  if (at != _overlaps.end() && at->key == key) {
    at->a = pc.a;
    at->b = pc.b;
  } else {
    _overlaps.insert(at, Overlap{key, pc.a, pc.b});
  }
  // Lookups by key take the list sorted, one entry a pair.
  RF_ASSERT(std::adjacent_find(_overlaps.begin(), _overlaps.end(),
                               [](const Overlap& x, const Overlap& y) { return !(x.key < y.key); }) == _overlaps.end());
}

void PhysicsWorld::RemoveOverlap(PairKey key) {
  auto at = std::lower_bound(_overlaps.begin(), _overlaps.end(), key,
                             [](const Overlap& o, const PairKey& k) { return o.key < k; });
  if (at != _overlaps.end() && at->key == key) _overlaps.erase(at);
}

void PhysicsWorld::SyncTransforms() {
  for (Body* body : _bodies) {
    if (!body->_body) continue;
    const Transform& t = body->GetTransform();
    if (t.Version() == body->_syncedVersion) continue;
    Vector3 p = t.Position();
    body->_body->SetTransform(b2Vec2(p.x, p.y), glm::radians(t.Angle()));
    body->_body->SetAwake(true);
    body->_syncedVersion = t.Version();
  }
  // Colliders with a static body of their own follow their transforms the same way.
  for (b2Body* b = _world->GetBodyList(); b; b = b->GetNext()) {
    if (b == _ground || b->GetType() != b2_staticBody || !b->GetFixtureList()) continue;
    Collider* c = ColliderOf(b->GetFixtureList());
    if (!c || !c->IsAlive() || c->_ownBody != b) continue;
    const Transform& t = c->GetTransform();
    if (t.Version() == c->_syncedVersion) continue;
    Vector3 p = t.Position();
    b->SetTransform(b2Vec2(p.x, p.y), glm::radians(t.Angle()));
    c->_syncedVersion = t.Version();
  }
}

bool PhysicsWorld::Moves(const Body& body) {
  return body._body && body._bodyType != BodyType::Static && body._body->IsEnabled();
}

void PhysicsWorld::RememberPreviousPoses() {
  for (Body* body : _bodies) {
    if (!Moves(*body)) {
      body->_hasPrevious = false;
      continue;
    }
    b2Vec2 p = body->_body->GetPosition();
    body->_previousPosition = {p.x, p.y};
    body->_previousAngle = body->_body->GetAngle();
    body->_hasPrevious = true;
  }
}

void PhysicsWorld::ShowInterpolated(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  for (Body* body : _bodies) {
    if (!body->_hasPrevious || !Moves(*body)) continue;
    Transform& t = body->GetTransform();
    if (t.Version() != body->_syncedVersion) continue;  // code moved it since the step
    b2Vec2 p = body->_body->GetPosition();
    Vector2 shown = body->_previousPosition + (Vector2(p.x, p.y) - body->_previousPosition) * alpha;
    float angle = body->_previousAngle + (body->_body->GetAngle() - body->_previousAngle) * alpha;
    t.SetPose(Vector3(shown, t.Position().z), RotationZ(glm::degrees(angle)));
    body->_syncedVersion = body->_shownVersion = t.Version();
  }
}

void PhysicsWorld::RestoreSimulatedPoses() {
  for (Body* body : _bodies) {
    if (!Moves(*body) || body->GetTransform().Version() != body->_shownVersion) continue;
    Transform& t = body->GetTransform();
    b2Vec2 p = body->_body->GetPosition();
    t.SetPose(Vector3(p.x, p.y, t.Position().z), RotationZ(glm::degrees(body->_body->GetAngle())));
    body->_syncedVersion = t.Version();
  }
}

void PhysicsWorld::WriteBackPoses() {
  for (Body* body : _bodies) {
    if (!Moves(*body)) continue;
    Transform& t = body->GetTransform();
    b2Vec2 p = body->_body->GetPosition();
    Vector3 old = t.Position();
    t.SetPose(Vector3(p.x, p.y, old.z), RotationZ(glm::degrees(body->_body->GetAngle())));
    body->_syncedVersion = t.Version();
  }
}

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  RememberPreviousPoses();
  _world->Step(dt, _velocityIterations, _positionIterations);
  ++_steps;
  WriteBackPoses();
  Deliver();
}

void PhysicsWorld::Deliver() {
  // The scratch lists keep their storage from step to step: no allocation in a steady step.
  RF_ASSERT(_delivering.empty());  // a delivery never runs inside another
  std::swap(_pending, _delivering);
  _pending.clear();
  auto& targets = _targets;
  auto tell = [this, &targets](Collider& self, Collider& other, const PendingContact& pc, bool selfIsA) {
    // Copy: a callback may add components to the object.
    targets.clear();
    for (auto& c : self.GetObject().Components()) targets.push_back(c.get());
    for (Component* c : targets) {
      if (!c->IsAlive() || !c->IsActiveAndEnabled() || !c->Class().isBehaviour) continue;
      if (!other.IsAlive()) return;
      _engine.EnsureStarted(*c);
      if (!c->IsAlive() || !c->IsActiveAndEnabled() || !other.IsAlive()) continue;
      if (pc.trigger) {
        Guard(*c, "OnTriggerBegin", [&] { c->OnTriggerBegin(other); });
      } else {
        Collision col;
        col.collider = &other;
        col.ownCollider = &self;
        col.point = pc.point;
        col.normal = selfIsA ? pc.normal : -pc.normal;
        col.relativeVelocity = selfIsA ? pc.relativeVelocity : -pc.relativeVelocity;
        Guard(*c, "OnCollisionBegin", [&] { c->OnCollisionBegin(col); });
      }
    }
  };
  for (const auto& pc : _delivering) {
    Collider* a = pc.a.Get();
    Collider* b = pc.b.Get();
    if (!a || !b) continue;
    if (pc.trigger) AddOverlap(pc);
    tell(*a, *b, pc, true);
    if (pc.a.Get() && pc.b.Get()) tell(*b, *a, pc, false);
  }
  // Every pair still overlapping after this step, the new ones included, in creation order.
  _delivering.clear();
  auto& stay = _staying;
  stay.clear();
  stay.assign(_overlaps.begin(), _overlaps.end());
  for (auto& o : stay) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = (side == 0 ? o.a : o.b).Get();
      Collider* other = (side == 0 ? o.b : o.a).Get();
      if (!self || !other) break;
      targets.clear();
      for (auto& c : self->GetObject().Components()) targets.push_back(c.get());
      for (Component* c : targets) {
        if (!c->IsAlive() || !c->IsActiveAndEnabled() || !c->Class().isBehaviour || !other->IsAlive()) continue;
        _engine.EnsureStarted(*c);
        if (!c->IsActiveAndEnabled() || !other->IsAlive()) continue;
        Guard(*c, "OnTriggerStay", [&] { c->OnTriggerStay(*other); });
      }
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
  SyncTransforms();
  Vector2 dir = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector2(0, 0);
  if (distance < 0) distance = 0;
  Vector2 end = origin + dir * distance;
  b2AABB box;
  box.lowerBound = b2Vec2(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
  box.upperBound = b2Vec2(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);

  struct Query : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Query(std::vector<b2Fixture*>& list) : found(list) {}
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } query(_found);
  _found.clear();
  _world->QueryAABB(&query, box);

  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform start;
  start.Set(ToB2(origin), 0);
  auto& hits = _hits;
  hits.clear();
  for (b2Fixture* f : _found) {
    Collider* c = ColliderOf(f);
    if (!c || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    if (f->IsSensor() && !_queriesHitTriggers) continue;
    if (!((layerMask >> c->GetObject().Layer()) & 1u)) continue;
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      CastHit hit;
      hit.collider = c;
      if (b2TestOverlap(f->GetShape(), child, &circle, 0, xf, start)) {
        hit.point = origin;
        hit.normal = -dir;
      } else if (distance > 0) {
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), child);
        in.proxyB.Set(&circle, 0);
        in.transformA = xf;
        in.transformB = start;
        in.translationB = ToB2(dir * distance);
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in)) continue;
        hit.fraction = out.lambda;
        hit.distance = out.lambda * distance;
        hit.point = FromB2(out.point);
        hit.normal = FromB2(out.normal);
      } else {
        continue;
      }
      hits.emplace_back(hit, c->Sequence());
      break;
    }
  }
  // Hits that tie on both keys are of one collider and equal, so a plain sort (which needs
  // no buffer) gives the one order.
  std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
    if (x.first.fraction != y.first.fraction) return x.first.fraction < y.first.fraction;
    return x.second < y.second;
  });
  for (auto& [hit, seq] : hits) out.push_back(hit);
}

std::optional<CastHit> PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                                uint32_t layerMask) {
  CircleCastAll(origin, radius, direction, distance, _castHits, layerMask);
  if (_castHits.empty()) return std::nullopt;
  return _castHits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vector2 point, uint32_t layerMask) {
  std::vector<Collider*> out;
  for (auto& hit : CircleCastAll(point, 0.001f, {0, 0}, 0, layerMask)) out.push_back(hit.collider);
  return out;
}

}  // namespace rf
