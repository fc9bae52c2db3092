#pragma once
// Helpers on transforms: distances and directions, children, layers, and single
// coordinates of position, scale and rotation.
#include <span>
#include <string>

#include "base/math_types.h"

namespace rf {
class Component;
class SceneObject;
class Transform;
}  // namespace rf

namespace rf::ExtensionMethods {

// Straight-line distance between the two world positions.
float GetDistanceTo(const Transform& transform, const Transform& toTransform);
// (target - world position) / its length; a target at the position itself gives NaN.
Vector3 GetDirectionTo(const Transform& transform, Vector3 target);
Vector3 GetDirectionTo(const Transform& transform, const Transform& toTransform);

// Makes transform the parent of each, in order, keeping world poses. One that is the
// transform's own object or holds it below itself is left where it is.
void AddChildren(Transform& transform, std::span<SceneObject* const> children);
void AddChildren(Transform& transform, std::span<Component* const> children);

// World position (0, 0, 0) for every direct child; with recursive, below each child as
// well, depth first, a parent before its children.
void ResetChildPositions(Transform& transform, bool recursive = false);
// The named layer on the objects of every direct child (not the transform's own);
// with recursive, on all descendants. An unknown name is logged as an error and
// changes nothing.
void SetChildLayers(Transform& transform, const std::string& layerName, bool recursive = false);

// Add to, or replace, one coordinate of the world position.
void AddX(Transform& transform, float x);
void AddY(Transform& transform, float y);
void AddZ(Transform& transform, float z);
void SetPositionX(Transform& transform, float x);
void SetPositionY(Transform& transform, float y);
void SetPositionZ(Transform& transform, float z);
// Replace one coordinate of the local position or the local scale.
void SetLocalPositionX(Transform& trans, float value);
void SetLocalPositionY(Transform& trans, float value);
void SetLocalPositionZ(Transform& trans, float value);
void SetScaleX(Transform& trans, float value);
void SetScaleY(Transform& trans, float value);
void SetScaleZ(Transform& trans, float value);
// Replace one world Euler angle in degrees, the other two read back first.
void SetEulerAnglesX(Transform& trans, float value);
void SetEulerAnglesY(Transform& trans, float value);
void SetEulerAnglesZ(Transform& trans, float value);

// World Euler angles in degrees, in the engine's convention (that of level files).
Vector3 EulerAngles(const Transform& transform);

Transform& ResetPos(Transform& transform);     // world position (0, 0, 0)
Transform& ResetRot(Transform& transform);     // world rotation the identity
Transform& ResetScale(Transform& transform);   // local scale (1, 1, 1)
Transform& Reset(Transform& transform);        // position, rotation, then scale
Transform& ResetPosRot(Transform& transform);  // position, then rotation

}  // namespace rf::ExtensionMethods
