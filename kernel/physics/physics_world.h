#pragma once
// The 2D physics world over Box2D: layers with a collision matrix, queries, and contact
// events collected during the world step and delivered after it in a stable order.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/math_types.h"
#include "base/object.h"

class b2World;
class b2Body;
class b2Fixture;

namespace rf {

class Engine;
class Collider;
class Component;
class Body;
class DistanceJoint;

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

  Vector2 Gravity() const;
  // Wakes every dynamic body, so none rests against the old pull.
  void SetGravity(Vector2 gravity);
  void SetIterations(int velocity, int position);
  int VelocityIterations() const { return _velocityIterations; }
  int PositionIterations() const { return _positionIterations; }
  // Whether queries report trigger colliders.
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;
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

  b2World& Native() { return *_world; }
  b2Body* GroundBody();
  unsigned long long NextSequence() { return ++_sequence; }
  void Register(Body* body);
  void Unregister(Body* body);
  void ForgetCollider(Collider* collider);

 private:
  struct Listener;
  struct Filter;
  struct Goodbye;
  struct PendingContact {
    Ref<Collider> a, b;
    bool trigger;
    Vector2 point, normal, relativeVelocity;
  };
  using PairKey = std::pair<unsigned long long, unsigned long long>;
  struct Overlap {
    PairKey key;
    Ref<Collider> a, b;
  };
  void AddOverlap(const PendingContact& pc);
  void RemoveOverlap(PairKey key);

  void Deliver();
  void WriteBackPoses();
  void RememberPreviousPoses();
  static bool Moves(const Body& body);

  Engine& _engine;
  std::unique_ptr<b2World> _world;
  std::unique_ptr<Listener> _listener;
  std::unique_ptr<Filter> _filter;
  std::unique_ptr<Goodbye> _goodbye;
  b2Body* _ground = nullptr;
  std::array<uint32_t, 32> _matrix;
  int _velocityIterations = 8;
  int _positionIterations = 3;
  bool _queriesHitTriggers = true;
  unsigned long long _sequence = 0;
  unsigned long long _steps = 0;
  std::vector<Body*> _bodies;
  std::vector<PendingContact> _pending;
  // Trigger pairs now touching, sorted by their creation order: a list, not a tree, so that
  // pairs coming and going reuse its storage.
  std::vector<Overlap> _overlaps;
  // Scratch lists of Deliver.
  std::vector<PendingContact> _delivering;
  std::vector<Overlap> _staying;
  std::vector<Component*> _targets;
  // Scratch lists of the casts.
  std::vector<b2Fixture*> _found;
  std::vector<std::pair<CastHit, unsigned long long>> _hits;
  std::vector<CastHit> _castHits;
};

}  // namespace rf
