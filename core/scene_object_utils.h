#pragma once
// Searches of the active scene.
#include <vector>

#include "kernel/engine.h"
#include "kernel/scene_object.h"

namespace rf {

class SceneObjectUtils {
 public:
  // The active components of type T in the current scene: each root in the scene's order,
  // depth first, inactive objects skipped with their subtrees. Objects kept across scene
  // loads are not part of the scene.
  template <class T>
  static std::vector<T*> Find(const Engine& engine) {
    std::vector<T*> out;
    for (SceneObject* root : engine.SceneRoots()) {
      for (Component* c : root->FindAllInChildren(SceneObject::Is<T>, false)) out.push_back(dynamic_cast<T*>(c));
    }
    return out;
  }
};

}  // namespace rf
