#pragma once
// A 3D rigid body: velocity, angular velocity, constraints and moves that take effect
// at the next physics step. It has no contacts: it moves its object, and the colliders
// beside it answer ray casts. Gravity, when used, is the 2D world's, with z = 0.
#include <optional>

#include "base/math_types.h"
#include "kernel/component.h"
#include "physics3d/body_constraints.h"

namespace rf {

enum class ForceMode3D {
  Force,           // mass-scaled, over the step
  Acceleration,    // over the step, mass ignored
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, mass ignored
};

class Body3D : public Component {
  RF_CLASS(Body3D, Component)

 public:
  float Mass() const { return _mass; }
  // A mass of 0 or less is kept as a tiny positive one so forces never divide by 0.
  void SetMass(float mass);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool use) { _useGravity = use; }
  // A kinematic body moves only through MovePosition and MoveRotation.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic) { _isKinematic = kinematic; }

  Vector3 Velocity() const { return _velocity; }
  void SetVelocity(Vector3 velocity) { _velocity = velocity; }
  // Degrees per second about each world axis.
  Vector3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vector3 degreesPerSecond) { _angularVelocity = degreesPerSecond; }

  BodyConstraints Constraints() const { return _constraints; }
  void SetConstraints(BodyConstraints constraints) { _constraints = constraints; }

  // The pose is the transform's.
  Vector3 Position() const;
  Quaternion Rotation() const;

  void AddForce(Vector3 force, ForceMode3D mode = ForceMode3D::Force);
  // Moves the pose at the next physics step (the last request wins).
  void MovePosition(Vector3 position) { _movePosition = position; }
  void MoveRotation(Quaternion rotation) { _moveRotation = rotation; }
  bool HasPendingMove() const { return _movePosition || _moveRotation; }

 protected:
  void OnPhysicsStep() override;

 private:
  void Integrate(float dt);

  float _mass = 1;
  bool _useGravity = false;
  bool _isKinematic = false;
  BodyConstraints _constraints = BodyConstraints::None;
  Vector3 _velocity{0, 0, 0};
  Vector3 _angularVelocity{0, 0, 0};
  Vector3 _pendingAcceleration{0, 0, 0};  // forces of this step, as acceleration
  std::optional<Vector3> _movePosition;
  std::optional<Quaternion> _moveRotation;
};

}  // namespace rf
