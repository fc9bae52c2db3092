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

#include "base/class_info.h"
#include "platform/load_context.h"
#include "base/object.h"
#include "base/math_types.h"
#include "platform/template.h"

namespace rf {

class Engine;
class SceneObject;

class LevelLoader {
 public:
  explicit LevelLoader(Engine& engine) : _engine(engine) {}

  // Throws LevelError; on error nothing of the file is left in the scene.
  void LoadScene(const std::string& path);
  void LoadSceneJson(const std::string& name, const nlohmann::json& root);
  SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, const Vector3* position,
                           const Quaternion* rotation);

  static nlohmann::json ParseFile(const std::string& fullPath, const std::string& shownPath);

 private:
  SceneObject* Build(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx, const std::string& place,
                     bool& wantActive);
  void ReadTransform(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  void ReadComponent(SceneObject& object, const nlohmann::json& j, LoadContext& ctx, const std::string& place);
  void ReadFields(Object& target, const ClassInfo& info, const nlohmann::json& fields, LoadContext& ctx,
                  const std::string& place);

  Engine& _engine;
};

}  // namespace rf
