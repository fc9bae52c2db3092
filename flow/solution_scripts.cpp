#include "flow/solution_scripts.h"

#include <filesystem>

namespace rf {

std::string SolutionScripts::PathFor(const std::string& scenePath, bool stars) {
  const std::filesystem::path scene = std::filesystem::path(scenePath).lexically_normal();
  const std::string name = scene.stem().string() + (stars ? kStarsSuffix : kPlainSuffix);
  const std::filesystem::path folder = scene.parent_path();
  // Shipped scenes and their scripts are kept in sibling folders, however the path is given.
  if (folder.filename() == "scenes" && folder.parent_path().filename() == "assets")
    return (folder.parent_path() / "solutions" / name).string();
  return (folder / name).string();
}

bool SolutionScripts::IsStarsScript(const std::string& scriptPath) {
  const std::string name = std::filesystem::path(scriptPath).filename().string();
  const std::string suffix = kStarsSuffix;
  return name.size() > suffix.size() && name.ends_with(suffix);
}

}  // namespace rf
