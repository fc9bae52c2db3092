#pragma once
// What the level loader asks of the engine while it builds objects from a file: objects
// that run nothing until the whole file is read, and their activation together. The
// engine offers it through Engine::Builder(), so the loader touches none of its insides.
//
//   SceneBuilder& builder = engine.Builder();
//   SceneObject* root = builder.NewInactive("Rope", nullptr);
//   SceneObject* link = builder.NewInactive("Link", root);
//   builder.SetWantsActive(*link, true);  // nothing runs: its root is still inactive
//   builder.ActivateBuilt({{root, true}});
#include <string>
#include <utility>
#include <vector>

namespace rf {

class SceneObject;

class SceneBuilder {
 public:
  // Roots built from one file, each with whether it wants to be active.
  using Built = std::vector<std::pair<SceneObject*, bool>>;

  // A new object under parent (a root of the current scene without one), inactive
  // itself, so no step of it runs until it is activated.
  virtual SceneObject* NewInactive(const std::string& name, SceneObject* parent) = 0;
  // Whether a built object is active itself, set without running anything: it is for
  // objects whose root is still inactive.
  virtual void SetWantsActive(SceneObject& object, bool active) = 0;
  // Activates the roots that want it (and are still there): every one of them is active
  // before the first creation step runs, so those steps see the whole file.
  virtual void ActivateBuilt(const Built& roots) = 0;
  // Removes a built object and its children at once, as if it had never been.
  virtual void Discard(SceneObject* object) = 0;

 protected:
  ~SceneBuilder() = default;
};

}  // namespace rf
