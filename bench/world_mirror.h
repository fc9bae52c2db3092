/*
 * Keeps a second b2World equal to the game's by comparing the two and patching the differences.
 * Sync copies gravity and the layer matrix, then bodies with their fixtures, then joints, which
 * come last because they look up their raw bodies in _bodies. The body and joint passes work
 * alike: clear the seen marks, visit the game's list oldest first, create or update each entry,
 * then destroy the entries left unmarked. Step advances the raw world alone, and Raw and Game give
 * counts to compare the two.
 */
#pragma once
// A raw Box2D world that follows the game's: before each of the game's frames, Sync makes
// it hold the same bodies, fixtures, distance joints, settings and body states as the
// game's world, creating and destroying what the game created and destroyed since the
// last call, in the game's order. Stepped as many times as the game stepped, it does the
// game's physics without the game around it: the baseline of the frame benchmarks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "kernel/physics/physics_world.h"
#include "kernel/scene_object.h"
#include "kernel/time.h"

namespace rf {

class WorldMirror {
 public:
  explicit WorldMirror(PhysicsWorld& game) : _game(game), _raw(game.Service().Native().GetGravity()) {
    // The raw world holds the address of _filter, and _filter that of _matrix, so a WorldMirror
    // has to stay where it was built; copying is deleted for that reason.
    _filter.matrix = &_matrix;
    _raw.SetContactFilter(&_filter);
  }
  WorldMirror(const WorldMirror&) = delete;
  WorldMirror& operator=(const WorldMirror&) = delete;

  void Sync() {
    b2World& from = _game.Service().Native();
    _raw.SetGravity(from.GetGravity());
    SyncMatrix();
    SyncBodies(from);
    SyncJoints(from);
  }

  void Step(int steps) {
    for (int i = 0; i < steps; ++i)
      _raw.Step(Time::kPhysicsStep, _game.VelocityIterations(), _game.PositionIterations());
  }

  struct Counts {
    int bodies = 0, fixtures = 0, joints = 0, contacts = 0;
    bool operator==(const Counts& o) const {
      // Contacts are counted but left out of the comparison, so worlds that differ in contacts
      // alone still compare equal.
      return bodies == o.bodies && fixtures == o.fixtures && joints == o.joints;
    }
  };
  static Counts CountsOf(b2World& world) {
    Counts c;
    c.bodies = world.GetBodyCount();
    c.joints = world.GetJointCount();
    c.contacts = world.GetContactCount();
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++c.fixtures;
    }
    return c;
  }
  Counts Raw() { return CountsOf(_raw); }
  Counts Game() { return CountsOf(_game.Service().Native()); }

 private:
  // A raw fixture's user data is its collider's layer plus one (0: no collider).
  struct LayerFilter : b2ContactFilter {
    const std::array<uint32_t, 32>* matrix = nullptr;
    // Replaces Box2D's default test of groups, categories and masks. User data 4 and 6 mean layers
    // 3 and 5, so bit 5 of row 3 decides.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      const uintptr_t la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
      if (la == 0 || lb == 0) return true;
      return ((*matrix)[la - 1] >> (lb - 1)) & 1u;
    }
  };
  struct Mirrored {
    b2Body* raw = nullptr;
    uint64_t owner = 0;  // the game body's identity: a reused address is a new body
    // The game's fixtures, oldest first, as they were when the raw ones were last built. They are
    // kept for pointer comparison in SyncFixtures and are not dereferenced from here.
    std::vector<b2Fixture*> fixtures;
    bool seen = false;
  };
  struct MirroredJoint {
    b2Joint* raw = nullptr;
    const b2Body* a = nullptr;
    const b2Body* b = nullptr;
    bool seen = false;
  };

  // Used both for each position coordinate and for the angle in radians.
  static constexpr float kPoseTolerance = 1e-5f;

  void SyncMatrix() {
    std::array<uint32_t, 32> matrix{};
    for (int a = 0; a < 32; ++a) {
      // Row a gets bit b when the two layers collide; the unsigned cast keeps the shift by 31 well
      // defined.
      for (int b = 0; b < 32; ++b) matrix[a] |= static_cast<uint32_t>(_game.LayersCollide(a, b)) << b;
    }
    if (matrix == _matrix) return;
    _matrix = matrix;
    for (b2Body* b = _raw.GetBodyList(); b; b = b->GetNext()) {
      // Box2D remembers filter decisions for existing contacts, so a changed matrix takes effect
      // on them only after a refilter.
      for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
  }

  // Box2D puts new bodies and joints at the head of their lists: after creating A, B, C the list
  // reads C, B, A. Reversing it lets the raw objects be created in the game's order, which gives
  // the raw lists the same order too.
  template <class T>
  static std::vector<T*> InCreationOrder(T* newestFirst) {
    std::vector<T*> out;
    for (T* x = newestFirst; x; x = x->GetNext()) out.push_back(x);
    std::reverse(out.begin(), out.end());
    return out;
  }

  void SyncBodies(b2World& from) {
    for (auto& [key, m] : _bodies) m.seen = false;
    for (b2Body* body : InCreationOrder(from.GetBodyList())) {
      auto it = _bodies.find(body);
      // The address is known but the identity differs: the old body was destroyed and a new one
      // took its place in memory. The raw body is rebuilt instead of being changed into the new
      // one.
      if (it != _bodies.end() && it->second.owner != _game.Service().Identity(*body)) {
        DestroyRaw(it->second);
        _bodies.erase(it);
        it = _bodies.end();
      }
      if (it == _bodies.end()) it = _bodies.emplace(body, Create(*body)).first;
      it->second.seen = true;
      Follow(*body, it->second);
    }
    // What is still unmarked has left the game's world. The keys may dangle here, so they are not
    // dereferenced; erase returns the next valid iterator.
    for (auto it = _bodies.begin(); it != _bodies.end();) {
      if (it->second.seen) {
        ++it;
        continue;
      }
      DestroyRaw(it->second);
      it = _bodies.erase(it);
    }
  }

  // Sets only type and pose; the Follow call right after it in SyncBodies adds fixtures, mass,
  // velocity and the rest.
  Mirrored Create(b2Body& body) {
    b2BodyDef def;
    def.type = body.GetType();
    def.position = body.GetPosition();
    def.angle = body.GetAngle();
    Mirrored m;
    m.raw = _raw.CreateBody(&def);
    m.owner = _game.Service().Identity(body);
    return m;
  }

  // Destroying a Box2D body also destroys its joints, so their entries leave _joints first;
  // otherwise SyncJoints would use dangling pointers. A joint the game still has is made again
  // there. The caller must erase m afterwards, as m.raw is dead.
  void DestroyRaw(Mirrored& m) {
    for (b2JointEdge* e = m.raw->GetJointList(); e; e = e->next) {
      std::erase_if(_joints, [&](const auto& entry) { return entry.second.raw == e->joint; });
    }
    _raw.DestroyBody(m.raw);
  }

  // A difference in the list of fixtures, even one added or removed, rebuilds them all, which
  // keeps their order the same as the game's. An unchanged list costs no broad-phase work.
  void SyncFixtures(b2Body& body, Mirrored& m) {
    std::vector<b2Fixture*> now;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) now.push_back(f);
    std::reverse(now.begin(), now.end());
    if (now == m.fixtures) return;
    while (b2Fixture* f = m.raw->GetFixtureList()) m.raw->DestroyFixture(f);
    for (b2Fixture* f : now) {
      b2FixtureDef def;
      // CreateFixture clones the shape, so the raw fixture does not depend on the game's after
      // this.
      def.shape = f->GetShape();
      def.density = f->GetDensity();
      def.friction = f->GetFriction();
      def.restitution = f->GetRestitution();
      def.restitutionThreshold = f->GetRestitutionThreshold();
      def.isSensor = f->IsSensor();
      def.filter = f->GetFilterData();
      def.userData.pointer = static_cast<uintptr_t>(_game.Service().LayerOf(*f)) + 1;
      m.raw->CreateFixture(&def);
    }
    m.fixtures = std::move(now);
  }

  static bool Near(b2Vec2 a, b2Vec2 b) {
    return std::abs(a.x - b.x) <= kPoseTolerance && std::abs(a.y - b.y) <= kPoseTolerance;
  }

  // The order matters. Changing the type, the fixtures or fixed rotation makes Box2D recompute the
  // mass, so the mass is copied after them. Setting a nonzero velocity wakes a body, and putting
  // it to sleep zeroes its velocity, so the awake state comes last.
  void Follow(b2Body& body, Mirrored& m) {
    b2Body& raw = *m.raw;
    if (raw.GetType() != body.GetType()) raw.SetType(body.GetType());
    SyncFixtures(body, m);
    if (raw.IsFixedRotation() != body.IsFixedRotation()) raw.SetFixedRotation(body.IsFixedRotation());
    if (raw.IsBullet() != body.IsBullet()) raw.SetBullet(body.IsBullet());
    raw.SetGravityScale(body.GetGravityScale());
    raw.SetLinearDamping(body.GetLinearDamping());
    raw.SetAngularDamping(body.GetAngularDamping());
    b2MassData want, have;
    body.GetMassData(&want);
    raw.GetMassData(&have);
    if (want.mass != have.mass || want.I != have.I || want.center.x != have.center.x || want.center.y != have.center.y)
      raw.SetMassData(&want);
    if (raw.IsEnabled() != body.IsEnabled()) raw.SetEnabled(body.IsEnabled());
    // A pose moved only by rounding stays: moving a body costs its world a broad-phase pass.
    if (!Near(raw.GetPosition(), body.GetPosition()) || std::abs(raw.GetAngle() - body.GetAngle()) > kPoseTolerance)
      raw.SetTransform(body.GetPosition(), body.GetAngle());
    // Box2D ignores velocities set on static bodies.
    if (raw.GetType() != b2_staticBody) {
      raw.SetLinearVelocity(body.GetLinearVelocity());
      raw.SetAngularVelocity(body.GetAngularVelocity());
    }
    if (raw.IsAwake() != body.IsAwake()) raw.SetAwake(body.IsAwake());
  }

  void SyncJoints(b2World& from) {
    for (auto& [key, j] : _joints) j.seen = false;
    for (b2Joint* joint : InCreationOrder(from.GetJointList())) {
      if (joint->GetType() != e_distanceJoint) continue;  // the game makes no other kind; a count shows one
      auto* d = static_cast<b2DistanceJoint*>(joint);
      auto it = _joints.find(joint);
      // A joint has no identity to check, so a reused address is recognised by a different pair of
      // bodies. The stored body pointers are only compared.
      if (it != _joints.end() && (it->second.a != d->GetBodyA() || it->second.b != d->GetBodyB())) {
        _raw.DestroyJoint(it->second.raw);
        _joints.erase(it);
        it = _joints.end();
      }
      if (it == _joints.end()) {
        b2DistanceJointDef def;
        // at() throws when a body has no mirror, so SyncBodies must have run first.
        def.bodyA = _bodies.at(d->GetBodyA()).raw;
        def.bodyB = _bodies.at(d->GetBodyB()).raw;
        def.localAnchorA = d->GetLocalAnchorA();
        def.localAnchorB = d->GetLocalAnchorB();
        def.collideConnected = d->GetCollideConnected();
        it = _joints.emplace(joint, MirroredJoint{_raw.CreateJoint(&def), d->GetBodyA(), d->GetBodyB()}).first;
      }
      it->second.seen = true;
      auto* raw = static_cast<b2DistanceJoint*>(it->second.raw);
      // Setting a length clears the impulse the joint carries between steps, so it is done only on
      // a change. Going from limits 1..2 to 3..4, setting the minimum first would clamp it to 2;
      // going from 4..5 to 1..2, setting the maximum first would leave it at 4.
      if (raw->GetLength() != d->GetLength() || raw->GetMinLength() != d->GetMinLength() ||
          raw->GetMaxLength() != d->GetMaxLength()) {
        raw->SetLength(d->GetLength());
        raw->SetMinLength(b2_linearSlop);  // each limit is clamped by the other: open the lower first
        raw->SetMaxLength(d->GetMaxLength());
        raw->SetMinLength(d->GetMinLength());
      }
      // Also completes a new joint, whose definition above leaves both unset.
      raw->SetStiffness(d->GetStiffness());
      raw->SetDamping(d->GetDamping());
    }
    for (auto it = _joints.begin(); it != _joints.end();) {
      if (it->second.seen) {
        ++it;
        continue;
      }
      _raw.DestroyJoint(it->second.raw);
      it = _joints.erase(it);
    }
  }

  PhysicsWorld& _game;
  b2World _raw;
  LayerFilter _filter;
  std::array<uint32_t, 32> _matrix{};
  // Keyed by the game's body address, which can outlive the body until the next Sync.
  std::unordered_map<const b2Body*, Mirrored> _bodies;
  std::unordered_map<const b2Joint*, MirroredJoint> _joints;
};

}  // namespace rf
