#pragma once
// The shipped build list, read the way the game reads it, so a test names the level it
// plays instead of a build index that moves when the levels are reordered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace rf::test {

inline int ShippedBuildIndex(const std::string& levelName) {
  std::ifstream in(std::string(ROPEFALL_SOURCE_DIR) + "/assets/build.json");
  const auto scenes = nlohmann::json::parse(in).at("scenes");
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (std::filesystem::path(scenes[i].get<std::string>()).stem() == levelName) return static_cast<int>(i);
  }
  ADD_FAILURE() << levelName << " is not in assets/build.json";
  return -1;
}

}  // namespace rf::test
