#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <vector>

#include "base/math_types.h"
#include "kernel/component.h"

namespace rf {

class Transform : public Component {
  RF_CLASS(Transform, Component)

 public:
  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale);

  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  // SetPosition and SetRotation in one change (physics writes every body's pose so).
  void SetPose(const Vector3& position, const Quaternion& rotation);
  Vector3 LossyScale() const;

  // The z angle in degrees, for 2D code.
  float Angle() const { return AngleZ(Rotation()); }
  void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
  float LocalAngle() const { return AngleZ(_localRotation); }
  void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::mat4 InverseWorldMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;

  Transform* Parent() const { return _parent; }
  // Keeps the world pose by default, as a level editor would.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
  int SiblingIndex() const;

  // Bumped by every change; physics compares it to know when code moved a body.
  unsigned Version() const { return _version; }

 private:
  // Parent and child links are the scene object's to edit, and no one else's.
  friend class SceneObject;
  void Changed();
  // Drops the kept world matrices of this transform and those below it.
  void ForgetWorld();

  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  unsigned _version = 0;
  // The world matrix and its inverse, kept until this transform or one above it changes:
  // physics writes every body's pose each frame, and each write under a parent needs the
  // parent's inverse.
  mutable glm::mat4 _world{1.0f}, _inverseWorld{1.0f};
  mutable Quaternion _rotation{1, 0, 0, 0}, _inverseRotation{1, 0, 0, 0};  // the same for the world rotation
  mutable bool _worldKnown = false, _inverseWorldKnown = false, _rotationKnown = false, _inverseRotationKnown = false;
  Quaternion InverseRotation() const;
  Vector3 LocalPositionFor(const Vector3& position) const;
  Quaternion LocalRotationFor(const Quaternion& rotation) const;
};

}  // namespace rf
