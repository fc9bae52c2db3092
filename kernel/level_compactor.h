#pragma once
// Makes a scene file's JSON shorter without changing the level it loads: it leaves out
// what the loader would take anyway. On an object: the loader's defaults (active, layer
// 0, no rotation, scale 1, not kept, empty lists). On an object made from a template:
// every transform key, name and override field whose value is the template's own
// (numbers, switches and colours only: a reference or a path means something else
// inside the template's file). Whole numbers written as decimals become whole numbers.
// What it cannot judge (a template that cannot be read, a value of another kind) it
// keeps as it stands, so the result loads as the original does.
#include <nlohmann/json.hpp>

namespace rf {

class Engine;

class LevelCompactor {
 public:
  // Templates come from the engine's cache; component kinds from its registry.
  explicit LevelCompactor(Engine& engine) : _engine(engine) {}

  nlohmann::json Compact(const nlohmann::json& scene) const;

 private:
  nlohmann::json Object(const nlohmann::json& object) const;
  nlohmann::json PlainObject(nlohmann::json object) const;
  nlohmann::json TemplateObject(nlohmann::json object) const;
  void StripOverrides(nlohmann::json& overrides, const nlohmann::json& root) const;
  const nlohmann::json* OverrideTarget(const std::string& type, const nlohmann::json& root) const;

  Engine& _engine;
};

}  // namespace rf
