#pragma once
// Scene object helpers: components by kind, and whole sets of children.
#include "kernel/scene_object.h"

namespace rf::SceneObjectExtensionMethods {

// The T already on the object, otherwise a new one.
template <class T>
T* GetOrAddComponent(SceneObject& sceneObject) {
  if (T* found = sceneObject.GetComponent<T>()) return found;
  return sceneObject.AddComponent<T>();
}

// Whether the object has a T that is not destroyed.
template <class T>
bool HasComponent(const SceneObject& sceneObject) {
  return sceneObject.GetComponent<T>() != nullptr;
}

// Whether object is `of` itself or one of its ancestors, so that it cannot become a
// child of `of`.
bool IsSelfOrAncestor(const SceneObject& object, const SceneObject& of);

// Destroys every direct child (at the end of the frame, as every destruction).
void DestroyChildrens(SceneObject& parent);
// Gives every direct child of from the parent to, keeping its world pose. The
// children are listed first, so each moves even as the list of from shrinks. A child
// that is `to` itself or holds `to` below it stays where it is: it cannot go under `to`.
void MoveChildrens(SceneObject& from, SceneObject& to);

}  // namespace rf::SceneObjectExtensionMethods
