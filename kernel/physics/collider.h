#pragma once
// Colliders: box, circle and polygon shapes on the object's body, or on a static body of
// their own when the object has none. A trigger reports overlaps instead of colliding.
#include <optional>
#include <vector>

#include "base/math_types.h"
#include "kernel/component.h"
#include "physics/physics_id.h"
#include "physics/shape_desc.h"

namespace rf {

class Body;

class Collider : public Component {
  RF_CLASS(Collider, Component)

 public:
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  float Friction() const { return _friction; }
  float Bounciness() const { return _bounciness; }
  // The body this collider belongs to, or none for one with a static body of its own.
  Body* AttachedBody() const;
  // The service's shape while the collider takes part in the physics, else none.
  ShapeId Shape() const { return _fixture; }
  // Order of creation, for stable ordering of queries and events.
  unsigned long long Sequence() const { return _sequence; }
  // Rebuilds the shape after a change of size or offset.
  void Rebuild();
  void OnLayerChanged() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The shape in the body's frame, scaled by the object's scale; none (with the reason in
  // the log) for one the physics cannot take.
  virtual std::optional<ShapeDesc> MakeShape(Vector2 offset, Vector2 scale) const = 0;

 private:
  friend class PhysicsWorld;
  void CreateFixture();
  void DestroyFixture();
  bool HasFixture() const;

  bool _isTrigger = false;
  Vector2 _offset{0, 0};
  float _friction = 0.4f;
  float _bounciness = 0;
  float _density = 1;

  ShapeId _fixture;
  BodyId _ownBody;  // static body for a collider whose object has no Body
  Body* _attached = nullptr;
  unsigned long long _sequence = 0;
  unsigned _syncedVersion = ~0u;
};

class BoxCollider : public Collider {
  RF_CLASS(BoxCollider, Collider)

 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);

 protected:
  std::optional<ShapeDesc> MakeShape(Vector2 offset, Vector2 scale) const override;

 private:
  Vector2 _size{1, 1};
};

class CircleCollider : public Collider {
  RF_CLASS(CircleCollider, Collider)

 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  std::optional<ShapeDesc> MakeShape(Vector2 offset, Vector2 scale) const override;

 private:
  float _radius = 0.5f;
};

class PolygonCollider : public Collider {
  RF_CLASS(PolygonCollider, Collider)

 public:
  const std::vector<Vector2>& Points() const { return _points; }
  void SetPoints(std::vector<Vector2> points);

 protected:
  std::optional<ShapeDesc> MakeShape(Vector2 offset, Vector2 scale) const override;

 private:
  std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// What a collision-begin callback is told.
struct Collision {
  Collider* collider = nullptr;  // the other collider
  Collider* ownCollider = nullptr;
  Vector2 point{0, 0};
  Vector2 normal{0, 0};
  Vector2 relativeVelocity{0, 0};
};

}  // namespace rf
