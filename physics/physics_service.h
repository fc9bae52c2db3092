#pragma once
// The 2D physics world over Box2D, in plain data: bodies, shapes and distance joints made
// from descriptions and named by plain handles; layers with a collision matrix; a step
// that leaves its contacts in a log for the caller to take; casts that return the shapes
// they meet. It knows nothing of scene objects: each shape carries its caller's owner
// number, by which contacts, overlaps and hits name it. Handles of a body's shapes and
// joints go with the body.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/math_types.h"
#include "physics/body_desc.h"
#include "physics/contact_log.h"
#include "physics/distance_joint_desc.h"
#include "physics/physics_id.h"
#include "physics/shape_desc.h"
#include "physics/shape_hit.h"
#include "physics/shape_view.h"
#include "physics/slot_table.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Joint;

namespace rf {

class PhysicsService {
 public:
  explicit PhysicsService(Vector2 gravity = {0, -9.81f});
  ~PhysicsService();
  PhysicsService(const PhysicsService&) = delete;
  PhysicsService& operator=(const PhysicsService&) = delete;

  // Box2D's slop: the gap it allows between shapes, and the shortest joint length.
  static float LinearSlop();

  Vector2 Gravity() const;
  // Wakes every dynamic body, so none rests against the old pull.
  void SetGravity(Vector2 gravity);
  // Layers outside 0-31 are ignored.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  // One step; the begins it met wait in Contacts() until taken.
  void Step(float dt, int velocityIterations, int positionIterations);
  ContactLog& Contacts() { return _contacts; }

  // Bodies. Every call on a handle that is gone does nothing (or answers zero).
  BodyId CreateBody(const BodyDesc& desc);
  void DestroyBody(BodyId body);
  bool HasBody(BodyId body) const { return _bodies.Find(body) != nullptr; }
  // A static body at the origin with no shapes, made on first use: the world end of joints.
  BodyId GroundBody();
  // The ground body if one was made, else none.
  BodyId GroundBodyIfMade() const { return _ground; }
  // Every body, newest first (Box2D's own order).
  BodyId FirstBody() const;
  BodyId NextBody(BodyId body) const;
  size_t BodyCount() const { return _bodies.Count(); }

  BodyKind Kind(BodyId body) const;
  void SetKind(BodyId body, BodyKind kind);
  void SetGravityScale(BodyId body, float scale);
  void SetDamping(BodyId body, float linear, float angular);
  void SetFixedRotation(BodyId body, bool fixed);
  void SetBullet(BodyId body, bool bullet);
  bool Enabled(BodyId body) const;
  void SetEnabled(BodyId body, bool enabled);
  void SetAwake(BodyId body, bool awake);
  // A dynamic body's mass from its shapes, scaled to `mass` (> 0) with their
  // distribution kept; without shapes, a small disc's inertia. One whose inertia about
  // its centre would not stay positive does not turn.
  void SetDynamicMass(BodyId body, float mass);

  Vector2 Position(BodyId body) const;
  float Angle(BodyId body) const;  // radians
  void SetPose(BodyId body, Vector2 position, float angle);
  Vector2 LocalPoint(BodyId body, Vector2 worldPoint) const;
  Vector2 Velocity(BodyId body) const;
  void SetVelocity(BodyId body, Vector2 velocity);
  float AngularVelocity(BodyId body) const;  // radians per second
  void SetAngularVelocity(BodyId body, float radiansPerSecond);
  void ApplyForce(BodyId body, Vector2 force);
  void ApplyImpulse(BodyId body, Vector2 impulse);
  void ApplyForceAt(BodyId body, Vector2 force, Vector2 worldPoint);
  void ApplyImpulseAt(BodyId body, Vector2 impulse, Vector2 worldPoint);
  void ApplyTorque(BodyId body, float torque);
  void ApplyAngularImpulse(BodyId body, float impulse);

  // Shapes. Box2D ends the program on shapes it cannot take: check them first. Each check
  // says what is wrong, or nothing.
  static std::string PolygonProblem(const std::vector<Vector2>& points);
  static std::string ShapeProblem(const ShapeDesc& shape);
  // Whether the body's inertia stays positive and its mass finite with the shape added.
  std::string MassProblem(BodyId body, const ShapeDesc& shape) const;
  ShapeId CreateShape(BodyId body, const ShapeDesc& shape);
  void DestroyShape(ShapeId shape);
  bool HasShape(ShapeId shape) const { return _shapes.Find(shape) != nullptr; }
  BodyId BodyOf(ShapeId shape) const;
  void SetSensor(ShapeId shape, bool sensor);
  void SetLayer(ShapeId shape, int layer);
  // The owner of the body's first shape (its newest), or 0.
  uint64_t FirstShapeOwner(BodyId body) const;

  // Distance joints.
  JointId CreateDistanceJoint(const DistanceJointDesc& desc);
  void DestroyJoint(JointId joint);
  bool HasJoint(JointId joint) const { return _joints.Find(joint) != nullptr; }
  // Box2D clamps each limit by the other; this sets them so either order of change holds.
  void SetDistanceLimits(JointId joint, float length, float minLength, float maxLength, float stiffness, float damping);
  size_t JointCount() const { return _joints.Count(); }

  // Shapes met by a circle moved from origin along direction for distance, nearest first
  // (ties by owner), only on layers in layerMask, sensors only with hitSensors. Into
  // `out` (emptied first), which keeps its storage.
  void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t layerMask,
                     bool hitSensors, std::vector<ShapeHit>& out);

  // What the debug overlay draws: every shape, body by body newest first, its outline
  // points in `points`; every joint's two anchors as pairs in `anchors`.
  void DescribeShapes(std::vector<ShapeView>& shapes, std::vector<Vector2>& points) const;
  void DescribeJoints(std::vector<Vector2>& anchors) const;

  // The Box2D world itself, for the benchmarks' raw mirror; for it, a fixture's layer and
  // a body's handle as one number, which a later body in the same place does not share.
  b2World& Native() { return *_world; }
  int LayerOf(const b2Fixture& fixture) const;
  uint64_t Identity(const b2Body& body) const;

 private:
  struct Listener;
  struct Filter;
  struct Goodbye;
  struct ShapeSlot {
    b2Fixture* fixture = nullptr;
    uint64_t owner = 0;
    int layer = 0;
  };
  b2Body* Find(BodyId body) const;
  BodyId IdOf(const b2Body& body) const;
  ShapeId IdOf(const b2Fixture& fixture) const;
  JointId IdOf(const b2Joint& joint) const;
  const ShapeSlot* SlotOf(const b2Fixture& fixture) const;

  std::unique_ptr<b2World> _world;
  std::unique_ptr<Listener> _listener;
  std::unique_ptr<Filter> _filter;
  std::unique_ptr<Goodbye> _goodbye;
  SlotTable<BodyId, b2Body*> _bodies;
  SlotTable<ShapeId, ShapeSlot> _shapes;
  SlotTable<JointId, b2Joint*> _joints;
  BodyId _ground;
  std::array<uint32_t, 32> _matrix;
  ContactLog _contacts;
  // Scratch list of the casts.
  std::vector<b2Fixture*> _found;
};

}  // namespace rf
