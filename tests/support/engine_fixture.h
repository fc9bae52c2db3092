#pragma once
// A headless engine for tests: temporary data folder, fixed frame step, captured log.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/log.h"
#include "kernel/engine.h"
#include "kernel/level_loader.h"

namespace rf::test {

// Each coordinate within the tolerance.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("ropefall-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    MakeEngine();
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(dataDir);
  }
  // A fresh engine on the same data folder, as after a restart of the game.
  virtual void MakeEngine() {
    engine.reset();
    EngineOptions options;
    options.dataDir = dataDir.string();
    engine = std::make_unique<Engine>(options);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
  }
  // Loads a scene from JSON text as if it were a file called name.
  void LoadJson(const std::string& json, const std::string& name = "test-scene.json") {
    LevelLoader(*engine).LoadSceneJson(name, nlohmann::json::parse(json));
  }
  std::string WriteFile(const std::string& name, const std::string& text) {
    auto path = dataDir / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path.string();
  }

  // The first object of that name, depth first in root order; withKept also searches
  // the objects kept across scene loads.
  SceneObject* FindNamed(const std::string& name, bool withKept = true) const {
    for (SceneObject* root : withKept ? engine->Roots() : engine->SceneRoots()) {
      if (SceneObject* found = FindIn(*root, name)) return found;
    }
    return nullptr;
  }
  static SceneObject* FindIn(SceneObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (Transform* child : object.GetTransform().Children()) {
      if (SceneObject* found = FindIn(child->GetObject(), name)) return found;
    }
    return nullptr;
  }

  std::filesystem::path dataDir;
  std::unique_ptr<Engine> engine;
  LogCapture log;
  static inline int counter = 0;
};

}  // namespace rf::test
