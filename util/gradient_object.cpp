/*
 * Parses the asset file and hands its "gradient" object to Gradient::FromJson, returning the
 * result by value.
 */
#include "util/gradient_object.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "kernel/engine.h"
#include "kernel/level_error.h"
#include "kernel/level_loader.h"

namespace rf {

GradientObject GradientObject::Load(const Engine& engine, const std::string& path) {
  const nlohmann::json root = LevelLoader::ParseFile(engine.AssetPath(path), path);
  GradientObject asset;
  if (!root.is_object() || !root.contains("gradient")) {
    throw LevelError(path, "", "a gradient asset is {\"gradient\": {...}}");
  }
  // FromJson knows only the key at fault, so its error is rethrown as a LevelError that adds the
  // file path.
  try {
    asset.gradient = Gradient::FromJson(root["gradient"]);
  } catch (const std::invalid_argument& e) {
    throw LevelError(path, "gradient", e.what());
  }
  return asset;
}

}  // namespace rf
