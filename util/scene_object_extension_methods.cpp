/*
 * Changes the children of an object from a list taken beforehand, and walks up the parent links to
 * keep a move from closing a loop.
 */
#include "util/scene_object_extension_methods.h"

#include <vector>

#include "kernel/engine.h"

namespace rf::SceneObjectExtensionMethods {
namespace {

std::vector<SceneObject*> DirectChildren(const SceneObject& parent) {
  std::vector<SceneObject*> children;
  for (Transform* child : parent.GetTransform().Children()) children.push_back(&child->GetObject());
  return children;
}

}  // namespace

bool IsSelfOrAncestor(const SceneObject& object, const SceneObject& of) {
  for (const SceneObject* o = &of; o; o = o->Parent()) {
    if (o == &object) return true;
  }
  return false;
}

void DestroyChildrens(SceneObject& parent) {
  for (SceneObject* child : DirectChildren(parent)) parent.GetEngine().Destroy(child);
}

void MoveChildrens(SceneObject& from, SceneObject& to) {
  for (SceneObject* child : DirectChildren(from)) {
    // With A over B over C, moving A's children to C skips B, since the walk from C upwards meets
    // B.
    if (!IsSelfOrAncestor(*child, to)) child->SetParent(&to, true);
  }
}

}  // namespace rf::SceneObjectExtensionMethods
