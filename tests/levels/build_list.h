#pragma once
// The shipped build list, read the way the game reads it, so a test names the level it
// plays instead of a build index that moves when the levels are reordered.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace rf::test {

inline nlohmann::json ShippedScenes() {
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/build.json");
  return nlohmann::json::parse(in).at("scenes");
}

inline int ShippedBuildIndex(const std::string& levelName) {
  const auto scenes = ShippedScenes();
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (std::filesystem::path(scenes[i].get<std::string>()).stem() == levelName) return static_cast<int>(i);
  }
  ADD_FAILURE() << levelName << " is not in assets/build.json";
  return -1;
}

// A level of the build list, for tests with one case a level.
struct ShippedLevel {
  int index = 0;
  std::string name;
};
inline void PrintTo(const ShippedLevel& level, std::ostream* out) { *out << level.name; }

inline std::vector<ShippedLevel> ShippedLevels() {
  const auto scenes = ShippedScenes();
  std::vector<ShippedLevel> levels;
  // Index 0 is the boot scene.
  for (size_t i = 1; i < scenes.size(); ++i) {
    levels.push_back({static_cast<int>(i), std::filesystem::path(scenes[i].get<std::string>()).stem().string()});
  }
  return levels;
}

}  // namespace rf::test
