#pragma once
// Reads scene and template files into objects through the class description tables.
//
// A scene file is {"objects": [OBJECT...]}; a template file is {"object": OBJECT}.
// OBJECT: {"id", "name", "active", "layer", "position", "rotation", "scale", "keep",
//          "components": [{"type", "id", "enabled", "fields": {...}}], "children": [...]}
// or {"template": PATH, ...the same transform keys..., "overrides": {TYPE: {fields}}}.
// A reference field is {"ref": ID} within the same file (or template copy).
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "base/class_info.h"
#include "base/math_types.h"
#include "base/object.h"
#include "kernel/load_context.h"
#include "kernel/template.h"

namespace rf {

class Engine;
class SceneObject;

class LevelLoader {
 public:
  explicit LevelLoader(Engine& engine) : _engine(engine) {}

  // Throws LevelError; on error nothing of the file is left in the scene.
  void LoadScene(const std::string& path);
  void LoadSceneJson(const std::string& name, const nlohmann::json& root);
  // The two halves of LoadSceneJson: the roots built but not yet active (each with
  // whether it wants to be), and their activation. Between them the old scene can go,
  // so a file that fails leaves the current scene as it was.
  using BuiltScene = std::vector<std::pair<SceneObject*, bool>>;
  BuiltScene BuildScene(const std::string& name, const nlohmann::json& root);
  void Activate(const BuiltScene& built);
  // Every check of a load, limits included, without keeping or running anything of it:
  // throws the LevelError that loading the scene would give.
  void Check(const std::string& name, const nlohmann::json& root);
  SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, const Vector3* position,
                           const Quaternion* rotation);

  // Reads and parses a level, template or material file within the level limits.
  static nlohmann::json ParseFile(const std::string& fullPath, const std::string& shownPath);
  // The text of such a file, read once: only a regular file, at most the file limit.
  static std::string ReadFile(const std::string& fullPath, const std::string& shownPath);
  static nlohmann::json ParseText(const std::string& text, const std::string& shownPath);

  // What one copy of the template builds (its objects and bodies, its ropes' links
  // with theirs), worked out by building one copy that never runs.
  LoadContext::Tally CopyCost(const Template& tmpl);

 private:
  // copyRoot: the root of a template's copy, which the object naming the template has
  // counted already (and counts again once its overrides are in).
  SceneObject* Build(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx, const std::string& place,
                     bool& wantActive, bool copyRoot = false);
  // Builds the template's copy for the object at place; an error inside names the chain
  // of files down to where it is.
  SceneObject* BuildCopy(const Template& tmpl, SceneObject* parent, LoadContext& ctx, const std::string& place,
                         bool& wantActive);
  static void CountBuilds(const SceneObject& object, LoadContext& ctx);
  // A copy of the template with its references resolved, not yet active; on an error
  // nothing of it is left.
  SceneObject* BuildResolved(const Template& tmpl, SceneObject* parent, LoadContext& ctx, bool& wantActive,
                             bool copyRoot = false);
  void ReadTransform(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  void ReadComponent(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  void ReadFields(Object& target, const ClassInfo& info, const nlohmann::json& fields, LoadContext& ctx,
                  const std::string& place);

  // Turns what escaped the checks into a LevelError at the context's place.
  [[noreturn]] static void Rethrow(const LoadContext& ctx);
  static std::string FolderOf(const Template& tmpl);

  Engine& _engine;
};

}  // namespace rf
