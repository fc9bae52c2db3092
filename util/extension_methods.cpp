/*
 * Shortcuts for changing a transform and its children. The setters for single coordinates and
 * angles read the whole vector, replace one component and write it back, so they share a few
 * helpers that take the property and the axis. The child operations go through one walk that can
 * stop at the direct children or go on to all descendants. Positions and rotations are set in
 * world space unless the name says local; scale is always the local one.
 */
#include "util/extension_methods.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/layer_table.h"
#include "kernel/scene_object.h"
#include "util/scene_object_extension_methods.h"

namespace rf::ExtensionMethods {
namespace {

// Passes over a null child, and one that is the transform's own object or stands above it, since
// parenting that would close the hierarchy into a ring.
void Adopt(Transform& transform, SceneObject* child) {
  if (!child || SceneObjectExtensionMethods::IsSelfOrAncestor(*child, transform.GetObject())) return;
  child->SetParent(&transform.GetObject(), true);
}

// Runs visit on every direct child, and with recursive on each one's descendants
// right after it.
void ForEachChild(Transform& transform, bool recursive, const std::function<void(Transform&)>& visit) {
  for (Transform* child : transform.Children()) {
    visit(*child);
    // A child is visited before its own children, an order that ResetChildPositions depends on.
    if (recursive) ForEachChild(*child, true, visit);
  }
}

// A vector of a transform that the setters below change one coordinate of.
struct TransformVector {
  // A getter and its matching setter, held as member pointers. Both must belong to the same
  // property and space, or a write would store values read from another one.
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(const Vector3&);
};
constexpr TransformVector kWorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr TransformVector kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr TransformVector kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr int kX = 0, kY = 1, kZ = 2;

// The other two coordinates are written back just as they were read. The axis must be 0, 1 or 2,
// as it indexes the vector.
void SetCoordinate(Transform& transform, TransformVector vector, int axis, float value) {
  Vector3 v = (transform.*vector.get)();
  v[axis] = value;
  (transform.*vector.set)(v);
}

void AddCoordinate(Transform& transform, TransformVector vector, int axis, float amount) {
  SetCoordinate(transform, vector, axis, (transform.*vector.get)()[axis] + amount);
}

// Starts from EulerAngles below rather than from glm's own angles, so the two untouched angles are
// the ones a caller would read. The result is converted to radians, which the quaternion is built
// from.
void SetEulerAngle(Transform& transform, int axis, float degrees) {
  Vector3 e = EulerAngles(transform);
  e[axis] = degrees;
  transform.SetRotation(Quaternion(glm::radians(e)));
}

}  // namespace

float GetDistanceTo(const Transform& transform, const Transform& toTransform) {
  return glm::distance(transform.Position(), toTransform.Position());
}

Vector3 GetDirectionTo(const Transform& transform, Vector3 target) {
  const Vector3 offset = target - transform.Position();
  // Dividing by the length leaves a direction of length 1: an offset of (3, 0, 4) becomes (0.6, 0,
  // 0.8).
  return offset / glm::length(offset);
}

Vector3 GetDirectionTo(const Transform& transform, const Transform& toTransform) {
  return GetDirectionTo(transform, toTransform.Position());
}

void AddChildren(Transform& transform, std::span<SceneObject* const> children) {
  for (SceneObject* child : children) Adopt(transform, child);
}

void AddChildren(Transform& transform, std::span<Component* const> children) {
  // A null component is handed on as a null object, which Adopt skips, so one empty entry does not
  // stop the rest.
  for (Component* child : children) Adopt(transform, child ? &child->GetObject() : nullptr);
}

void ResetChildPositions(Transform& transform, bool recursive) {
  // Moves each child to the world's origin, not to its parent's position. Parents go first,
  // because moving a parent afterwards would carry its children away again.
  ForEachChild(transform, recursive, [](Transform& child) { child.SetPosition({0, 0, 0}); });
}

void SetChildLayers(Transform& transform, const std::string& layerName, bool recursive) {
  const int layer = LayerTable::NameToLayer(layerName);
  // A negative result means that the name is unknown. The check comes before the walk, so a wrong
  // name changes no child at all.
  if (layer < 0) {
    Log::Error(fmt::format("SetChildLayers: there is no layer named \"{}\"; the children of \"{}\" keep their layers.",
                           layerName, transform.GetObject().Name()));
    return;
  }
  // The transform's own object keeps its layer; only those below it change.
  ForEachChild(transform, recursive, [layer](Transform& child) { child.GetObject().SetLayer(layer); });
}

void AddX(Transform& transform, float x) { AddCoordinate(transform, kWorldPosition, kX, x); }
void AddY(Transform& transform, float y) { AddCoordinate(transform, kWorldPosition, kY, y); }
void AddZ(Transform& transform, float z) { AddCoordinate(transform, kWorldPosition, kZ, z); }
void SetPositionX(Transform& transform, float x) { SetCoordinate(transform, kWorldPosition, kX, x); }
void SetPositionY(Transform& transform, float y) { SetCoordinate(transform, kWorldPosition, kY, y); }
void SetPositionZ(Transform& transform, float z) { SetCoordinate(transform, kWorldPosition, kZ, z); }
void SetLocalPositionX(Transform& trans, float value) { SetCoordinate(trans, kLocalPosition, kX, value); }
void SetLocalPositionY(Transform& trans, float value) { SetCoordinate(trans, kLocalPosition, kY, value); }
void SetLocalPositionZ(Transform& trans, float value) { SetCoordinate(trans, kLocalPosition, kZ, value); }
void SetScaleX(Transform& trans, float value) { SetCoordinate(trans, kLocalScale, kX, value); }
void SetScaleY(Transform& trans, float value) { SetCoordinate(trans, kLocalScale, kY, value); }
void SetScaleZ(Transform& trans, float value) { SetCoordinate(trans, kLocalScale, kZ, value); }
void SetEulerAnglesX(Transform& trans, float value) { SetEulerAngle(trans, kX, value); }
void SetEulerAnglesY(Transform& trans, float value) { SetEulerAngle(trans, kY, value); }
void SetEulerAnglesZ(Transform& trans, float value) { SetEulerAngle(trans, kZ, value); }

Vector3 EulerAngles(const Transform& transform) {
  // Every rotation has two triples, (x, y, z) and (x + 180, 180 - y, z + 180); glm gives
  // the one with y within 90 degrees, which reads an object turned about y past 90 (a
  // mirrored sprite) as turned about x. The triple with x within 90 keeps it as set.
  Vector3 e = glm::degrees(glm::eulerAngles(transform.Rotation()));
  // An object turned 120 degrees about y may come from glm as (180, 60, 180). With x beyond 90 the
  // other triple is taken: x and z become 360, which wraps to 0, and y becomes 180 - 60 = 120.
  if (std::abs(e.x) <= 90.0f) return e;
  // Brings an angle above -180 and up to 180. One turn is enough, since the sums below stay
  // between 0 and 360.
  auto wrap = [](float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees <= -180.0f ? degrees + 360.0f : degrees;
  };
  return {wrap(e.x + 180.0f), wrap(180.0f - e.y), wrap(e.z + 180.0f)};
}

Transform& ResetPos(Transform& transform) {
  transform.SetPosition({0, 0, 0});
  return transform;
}

Transform& ResetRot(Transform& transform) {
  // The arguments are in the order w, x, y, z, so this is the identity, no rotation. It is set in
  // world space, so a child of a turned parent ends up unturned as well.
  transform.SetRotation(Quaternion(1, 0, 0, 0));
  return transform;
}

Transform& ResetScale(Transform& transform) {
  transform.SetLocalScale({1, 1, 1});
  return transform;
}

// Runs from the inside out: position, then rotation, then scale. Each step returns the same
// transform, which lets the calls nest and a caller chain further ones.
Transform& Reset(Transform& transform) { return ResetScale(ResetRot(ResetPos(transform))); }

Transform& ResetPosRot(Transform& transform) { return ResetRot(ResetPos(transform)); }

}  // namespace rf::ExtensionMethods
