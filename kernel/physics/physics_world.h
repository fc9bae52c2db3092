#pragma once
// The scene's physics over the physics service: bodies, colliders and joints are
// components that hold the service's handles; this world steps the service, writes the
// bodies' poses to their transforms and hands the step's contacts to the behaviours of
// both objects after it, in a stable order. Colliders are named to the service by their
// creation order (Sequence), which orders queries and events.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/math_types.h"
#include "physics/physics_service.h"

namespace rf {

class Engine;
class Collider;
class Component;
class Body;

struct CastHit {
  Collider* collider = nullptr;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  float distance = 0;
  float fraction = 0;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();

  Vector2 Gravity() const { return _service.Gravity(); }
  // Wakes every dynamic body, so none rests against the old pull.
  void SetGravity(Vector2 gravity) { _service.SetGravity(gravity); }
  void SetIterations(int velocity, int position);
  int VelocityIterations() const { return _velocityIterations; }
  int PositionIterations() const { return _positionIterations; }
  // Whether queries report trigger colliders.
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  void SetLayerCollision(int layerA, int layerB, bool collide) { _service.SetLayerCollision(layerA, layerB, collide); }
  bool LayersCollide(int layerA, int layerB) const { return _service.LayersCollide(layerA, layerB); }
  static uint32_t AllLayers() { return 0xffffffffu; }

  // Colliders met by a circle moved from origin along direction for distance, nearest
  // first (ties in creation order), only on layers in layerMask.
  std::vector<CastHit> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                     uint32_t layerMask = AllLayers());
  // The same into `out` (emptied first), which keeps its storage: a caller that casts every
  // frame allocates nothing.
  void CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, std::vector<CastHit>& out,
                     uint32_t layerMask = AllLayers());
  std::optional<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                    uint32_t layerMask = AllLayers());
  std::vector<Collider*> OverlapPoint(Vector2 point, uint32_t layerMask = AllLayers());

  // One fixed step: the engine calls physics-step callbacks, then this.
  void Step(float dt);
  // Steps taken since the world was made.
  unsigned long long StepCount() const { return _steps; }
  // Transforms show a pose interpolated between the last two steps, alpha of the way
  // from the earlier; the simulation keeps its own. Code that moved a transform since
  // keeps its pose. Restore puts the simulated poses back before a step's callbacks.
  void ShowInterpolated(float alpha);
  void RestoreSimulatedPoses();
  // Writes transforms moved by code into their bodies.
  void SyncTransforms();

  PhysicsService& Service() { return _service; }
  const PhysicsService& Service() const { return _service; }
  unsigned long long NextSequence() { return ++_sequence; }
  void Register(Body* body);
  void Unregister(Body* body);
  // A collider is known by its sequence from its creation to its destruction.
  void RegisterCollider(Collider* collider);
  void UnregisterCollider(Collider* collider);
  void ForgetCollider(Collider* collider);

 private:
  Collider* ColliderOf(uint64_t sequence) const;
  void Deliver();
  void Tell(Collider& self, Collider& other, const ContactRecord& record, bool selfIsA);
  void TellStaying(Collider& self, Collider& other);
  void SyncStaticColliders();
  void WriteBackPoses();
  void RememberPreviousPoses();
  bool Moves(const Body& body) const;

  static constexpr size_t kTargetRoom = 32;     // components on one object
  static constexpr size_t kColliderRoom = 256;  // colliders of a level

  Engine& _engine;
  PhysicsService _service;
  int _velocityIterations = 8;
  int _positionIterations = 3;
  bool _queriesHitTriggers = true;
  unsigned long long _sequence = 0;
  unsigned long long _steps = 0;
  std::vector<Body*> _bodies;
  std::unordered_map<uint64_t, Collider*> _colliders;
  // Scratch lists of Deliver.
  std::vector<ContactRecord> _delivering;
  std::vector<OverlapRecord> _staying;
  std::vector<Component*> _targets;
  // Scratch lists of the casts.
  std::vector<ShapeHit> _shapeHits;
  std::vector<CastHit> _castHits;
};

}  // namespace rf
