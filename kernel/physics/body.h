#pragma once
// A 2D rigid body. Dynamic bodies write their pose to the transform after every world
// step; moving the transform in code moves the body. Between steps the transform shows
// the pose interpolated between the last two steps, so motion is smooth at any frame
// rate; Position() and Rotation() are the simulation's own.
#include "base/math_types.h"
#include "kernel/component.h"
#include "physics/physics_id.h"

namespace rf {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode { Force, Impulse };

class Body : public Component {
  RF_CLASS(Body, Component)

 public:
  ~Body() override;

  BodyType Type() const { return _bodyType; }
  void SetType(BodyType type);
  float Mass() const { return _mass; }
  void SetMass(float mass);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  bool Simulated() const { return _simulated; }
  void SetSimulated(bool simulated);
  bool FixedRotation() const { return _fixedRotation; }
  void SetFixedRotation(bool fixed);

  Vector2 Position() const;
  float Rotation() const;  // degrees
  void SetRotation(float degrees);
  void SetPosition(Vector2 position);
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  // The service's body, made now if the object is active; none while inactive.
  BodyId Id() {
    EnsureCreated();
    return _body;
  }
  bool IsMade() const { return static_cast<bool>(_body); }
  // Creates the service's body now if the object is active; colliders call it.
  void EnsureCreated();
  void RefreshMass();
  void CountBuild(LoadContext& load) const override;

 protected:
  void OnCreate() override { EnsureCreated(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  void ApplySettings();

  BodyType _bodyType = BodyType::Dynamic;
  float _mass = 1;
  float _gravityScale = 1;
  float _linearDamping = 0;
  float _angularDamping = 0.05f;
  bool _simulated = true;
  bool _fixedRotation = false;
  bool _bullet = false;

  BodyId _body;
  unsigned _syncedVersion = ~0u;  // transform version last written to or read from the body

  // The pose before the last world step, for drawing between steps.
  Vector2 _previousPosition{0, 0};
  float _previousAngle = 0;  // radians
  bool _hasPrevious = false;
  unsigned _shownVersion = ~0u;  // transform version of the interpolated pose shown
};

}  // namespace rf
