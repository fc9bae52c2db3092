#pragma once
// Reads scene and template files into objects through the class description tables, and
// builds them through the engine's SceneBuilder: nothing of a file runs before all of it
// is read and its references are resolved.
//
// A scene file is {"objects": [OBJECT...]}; a template file is {"object": OBJECT}.
// OBJECT: {"id", "name", "active", "layer", "position", "rotation", "scale", "keep",
//          "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
// or {"template": PATH, ...the same keys but components and children...,
//     "overrides": {TYPE: {fields}}}.
// A reference field is {"ref": ID} within the same file (or template copy). Any other key
// is refused with its place.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/class_info.h"
#include "base/math_types.h"
#include "base/object.h"
#include "kernel/load_context.h"
#include "kernel/scene_builder.h"
#include "kernel/template.h"

namespace rf {

class Engine;
class SceneObject;

class LevelLoader {
 public:
  explicit LevelLoader(Engine& engine);

  // Throws LevelError; on error nothing of the file is left in the scene.
  void LoadScene(const std::string& path);
  void LoadSceneJson(const std::string& name, const nlohmann::json& root);
  // The two halves of LoadSceneJson: the roots built but not yet active (each with
  // whether it wants to be), and their activation. Between them the old scene can go,
  // so a file that fails leaves the current scene as it was.
  using BuiltScene = SceneBuilder::Built;
  BuiltScene BuildScene(const std::string& name, const nlohmann::json& root);
  void Activate(const BuiltScene& built);
  // Every check of a load, limits included, without keeping or running anything of it:
  // throws the LevelError that loading the scene would give.
  void Check(const std::string& name, const nlohmann::json& root);
  SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, const Vector3* position,
                           const Quaternion* rotation);

  // The file's text within the level limits (kernel/level_text.h).
  static nlohmann::json ParseFile(const std::string& fullPath, const std::string& shownPath);
  static std::string ReadFile(const std::string& fullPath, const std::string& shownPath);
  static nlohmann::json ParseText(const std::string& text, const std::string& shownPath);

  // What one copy of the template builds (its objects and bodies, its ropes' links
  // with theirs), worked out by building one copy that never runs; from is the file
  // that places the copies.
  LoadContext::Tally CopyCost(const Template& tmpl, const LoadContext& from);

 private:
  // copyRoot: the root of a template's copy, which the object naming the template has
  // counted already (and counts again once its overrides are in).
  SceneObject* Build(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx, const std::string& place,
                     bool& wantActive, bool copyRoot = false);
  // An object, only known keys, a name and an id that are texts.
  static void CheckObject(const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  static std::string NameOf(const nlohmann::json& j);
  static bool ReadFlag(const nlohmann::json& j, const char* key, bool fallback, LoadContext& ctx,
                       const std::string& place);
  // The copy that an object naming a template stands for, its overrides read.
  SceneObject* BuildFromTemplate(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx,
                                 const std::string& place, bool& wantActive);
  // Builds the template's copy for the object at place; an error inside names the chain
  // of files down to where it is.
  SceneObject* BuildCopy(const Template& tmpl, SceneObject* parent, LoadContext& ctx, const std::string& place,
                         bool& wantActive);
  // A copy of the template with its references resolved, not yet active; on an error
  // nothing of it is left.
  SceneObject* BuildResolved(const Template& tmpl, SceneObject* parent, LoadContext& ctx, bool& wantActive,
                             bool copyRoot = false);
  void ReadOverrides(SceneObject& object, const nlohmann::json& overrides, LoadContext& ctx, const std::string& place);
  // Everything of the object past how it was made: name, id, layer, transform,
  // components, children, keep, and its count.
  void Fill(SceneObject& object, const nlohmann::json& j, SceneObject* parent, LoadContext& ctx,
            const std::string& place, bool copyRoot);
  static void ReadId(SceneObject& object, const std::string& id, LoadContext& ctx);
  static void ReadLayer(SceneObject& object, const nlohmann::json& value, LoadContext& ctx, const std::string& place);
  static void ReadTransform(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  // [x, y] or [x, y, z] over start.
  static Vector3 ReadVector(const nlohmann::json& value, Vector3 start, LoadContext& ctx);
  void ReadComponents(SceneObject& object, const nlohmann::json& list, LoadContext& ctx, const std::string& place);
  void ReadChildren(SceneObject& object, const nlohmann::json& list, LoadContext& ctx, const std::string& place);
  void ReadComponent(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  static void ReadFields(Object& target, const ClassInfo& info, const nlohmann::json& fields, LoadContext& ctx,
                         const std::string& place);

  // Turns what escaped the checks into a LevelError at the context's place.
  [[noreturn]] static void Rethrow(const LoadContext& ctx);

  Engine& _engine;
  SceneBuilder& _builder;
};

}  // namespace rf
