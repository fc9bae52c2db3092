#pragma once
// A headless engine with the game's classes and physics settings, and small helpers to
// build rope scenes from the shipped templates.
#include <string>

#include "app/game_classes.h"
#include "app/game_setup.h"
#include "app/run_summary.h"
#include "core/mono_di.h"
#include "core/wait_system.h"
#include "kernel/camera.h"
#include "kernel/render/line_renderer.h"
#include "kernel/render/particle_emitter.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/render/trail_renderer.h"
#include "signal_recorder.h"
#include "support/engine_fixture.h"

namespace rf::test {

class GameplayFixture : public EngineFixture {
 protected:
  void MakeEngine() override {
    summary.reset();  // before the engine it listens to
    EngineFixture::MakeEngine();
    ClassRegistry& registry = engine->Registry();
    RegisterAppClasses(registry);
    registry.Add<SignalRecorder>();
    ConfigureGamePhysics(*engine);
    summary = std::make_unique<RunSummary>(*engine);
  }
  void TearDown() override {
    summary.reset();
    EngineFixture::TearDown();
  }

  // The scene's objects: a camera, a container with its wait system and a signal
  // recorder, then the given ones.
  void LoadObjects(const std::string& objects) {
    // Loaded from a file, as a level is, so the scene records its outcome.
    std::string path = WriteFile("scene-" + std::to_string(++_scenes) + ".json",
                                 R"({"objects": [
      {"id": "camera", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "System", "components": [{"type": "MonoDI"}, {"type": "WaitSystem"}]},
      {"name": "Recorder", "components": [{"type": "SignalRecorder"}]})" +
                                     (objects.empty() ? std::string() : ", " + objects) + "]}");
    int errors = log.Count(LogLevel::Error);
    engine->LoadScenePathNow(path);
    ASSERT_EQ(log.Count(LogLevel::Error), errors) << log.Lines().back().text;
  }

  // A rope made from the shipped template, hooked at (x, y).
  static std::string RopeJson(const std::string& name, float x, float y, int links,
                              const std::string& weightId = "weight", const std::string& extraFields = "") {
    std::string target = weightId.empty() ? "" : R"("_targetWeight": {"ref": ")" + weightId + R"("}, )";
    return R"({"template": "assets/templates/rope.json", "name": ")" + name + R"(", "position": [)" + Num(x) + ", " +
           Num(y) + R"(], "overrides": {"DefaultRope": {)" + target + R"("_linksCount": )" + std::to_string(links) +
           extraFields + "}}}";
  }
  static std::string WeightJson(const std::string& id, float x, float y, bool target = true) {
    return R"({"template": "assets/templates/)" + std::string(target ? "weight" : "weight_other") +
           R"(.json", "id": ")" + id + R"(", "name": ")" + id + R"(", "position": [)" + Num(x) + ", " + Num(y) + "]}";
  }
  static std::string Num(float v) { return std::to_string(v); }

  SignalRecorder& Recorder() const { return *Find("Recorder")->GetComponent<SignalRecorder>(); }

  SceneObject* Find(const std::string& name) const { return FindNamed(name, true); }

  // Design-area pixels of a world point, as the input script gives them.
  Vector2 ScreenOf(Vector3 world) const {
    Vector3 s = engine->MainCamera()->WorldToScreen(world);
    return {s.x, s.y};
  }

  std::unique_ptr<RunSummary> summary;  // every scene loaded, with its outcome and counts

 private:
  int _scenes = 0;
};

}  // namespace rf::test
