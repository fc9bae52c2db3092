#pragma once
// A headless engine that reads the repository's assets, knows every class the sample
// scenes name, and loads one sample scene.
#include <string>

#include "app/game_classes.h"
#include "core/pool.h"
#include "kernel/level_loader.h"
#include "samples/pool/pool_object_mono.h"
#include "support/engine_fixture.h"

namespace rf::test {

class SamplesFixture : public EngineFixture {
 protected:
  void MakeEngine() override {
    engine.reset();
    EngineOptions options;
    options.dataDir = dataDir.string();
    options.assetsRoot = ROPEFALL_SOURCE_DIR;
    engine = std::make_unique<Engine>(options);
    RegisterAppClasses(engine->Registry());
  }
  void SetUp() override {
    Pool<PoolObjectMono>::ForceClearAll();  // program-wide: earlier tests must not leak in
    EngineFixture::SetUp();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Pool<PoolObjectMono>::ForceClearAll();
  }

  void LoadSample(const std::string& name) {
    engine->LoadScenePathNow("assets/samples/" + name + ".json");
    Step();
  }
  SceneObject* Named(const std::string& name) const {
    for (SceneObject* root : engine->SceneRoots()) {
      if (root->Name() == name) return root;
    }
    return nullptr;
  }
  // Holds the keys for frames frames, then lets go of them.
  void HoldKeys(std::initializer_list<const char*> keys, int frames) {
    for (const char* key : keys) engine->GetInput().KeyDown(key);
    Step(frames);
    for (const char* key : keys) engine->GetInput().KeyUp(key);
    Step();
  }
};

}  // namespace rf::test
