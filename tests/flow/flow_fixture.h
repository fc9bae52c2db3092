#pragma once
// A headless engine with every game class, for the level flow: scenes from files or
// JSON text, input scripts fed frame by frame, interface elements found by name and
// pressed where they are drawn, and the level starts read back from the analytics file.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_classes.h"
#include "app/game_setup.h"
#include "app/input_script.h"
#include "app/run_summary.h"
#include "core/mono_di.h"
#include "kernel/camera.h"
#include "kernel/preferences.h"
#include "kernel/transform.h"
#include "kernel/ui/text_label.h"
#include "kernel/ui/ui_rect.h"
#include "services/analytics/event_reporter.h"
#include "support/engine_fixture.h"

namespace rf::test {

class FlowFixture : public EngineFixture {
 protected:
  void MakeEngine() override {
    summary.reset();  // before the engine it listens to
    EngineFixture::MakeEngine();
    RegisterAppClasses(engine->Registry());
    ConfigureGamePhysics(*engine);
    ConfigureGameAudio(*engine);
    summary = std::make_unique<RunSummary>(*engine);
  }
  void TearDown() override {
    summary.reset();
    EngineFixture::TearDown();
  }

  // The scene's objects after a camera and the System template.
  void LoadObjects(const std::string& objects) {
    LoadJson(R"({"objects": [
      {"id": "camera", "name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"template": "assets/templates/system.json"})" +
             (objects.empty() ? std::string() : ", " + objects) + "]}");
  }

  // Feeds the script's events from the next frame on (its frame 1 is the next frame);
  // stops after its last event plus `after` frames, or early when `until` holds.
  void Play(const std::string& script, int after = 0, const std::function<bool()>& until = {}) {
    InputScript parsed = InputScript::Parse(script, "test script");
    const long last = parsed.LastFrame() + after;
    for (long frame = 1; frame <= last; ++frame) {
      parsed.Feed(frame, engine->GetInput());
      Step();
      if (until && until()) return;
    }
  }
  // Steps until the condition holds; false when it did not within the frames.
  bool StepUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }

  // A tap (press, then release on the next frame) at a design-area point.
  static std::string Tap(Vector2 at, int frame = 1) {
    return std::to_string(frame) + " press " + Num(at.x) + " " + Num(at.y) + "\n" + std::to_string(frame + 1) +
           " release " + Num(at.x) + " " + Num(at.y) + "\n";
  }
  // A horizontal swipe through a point, over five frames.
  static std::string Swipe(Vector2 through, int frame = 1) {
    std::string s;
    for (int i = 0; i <= 4; ++i) {
      const char* kind = i == 0 ? " press " : i == 4 ? " release " : " move ";
      s += std::to_string(frame + i) + kind + Num(through.x - 60 + 30 * i) + " " + Num(through.y) + "\n";
    }
    return s;
  }
  static std::string Num(float v) { return std::to_string(v); }

  SceneObject* Find(const std::string& name) const { return FindNamed(name, false); }
  template <class T>
  T& Get(const std::string& name) const {
    SceneObject* object = Find(name);
    if (!object) throw std::runtime_error("no object \"" + name + "\"");
    T* component = object->GetComponent<T>();
    if (!component) throw std::runtime_error("\"" + name + "\" has no such component");
    return *component;
  }
  bool Shown(const std::string& name) const {
    SceneObject* object = Find(name);
    return object && object->ActiveInHierarchy();
  }
  // The centre of an interface element on the screen.
  Vector2 ScreenCentre(const std::string& name) const { return Get<UiRect>(name).ScreenBounds().Center(); }

  // Scenes loaded so far.
  size_t Loads() const { return static_cast<size_t>(engine->ScenesLoaded()); }
  // Presses the win view's NEXT and checks that it loaded a scene; the first win of the
  // last level shows the ending first, whose NEXT goes on.
  void PressNextButton() {
    const size_t loads = Loads();
    Play(Tap(ScreenCentre("Next button")), 0, [&] { return Loads() > loads; });
    if (Loads() == loads && Shown("End view")) {
      Play(Tap(ScreenCentre("End next button")), 0, [&] { return Loads() > loads; });
    }
    ASSERT_EQ(Loads(), loads + 1) << "the next button loaded no scene";
  }
  // Design-area pixels of a world point.
  Vector2 ScreenOf(Vector3 world) const {
    Vector3 s = engine->MainCamera()->WorldToScreen(world);
    return {s.x, s.y};
  }

  int32_t Pref(const std::string& key, int32_t fallback) const { return engine->Prefs().GetInt(key, fallback); }

  // The "level_number" of every level_start the event-analytics stand-in wrote so far.
  std::vector<int> ReportedStarts() const { return ReportedLevels("level_start"); }
  std::vector<int> ReportedLevels(const std::string& event) const {
    std::vector<int> out;
    std::ifstream file(dataDir / EventReporter::kFileName);
    std::string line;
    while (std::getline(file, line)) {
      auto record = nlohmann::json::parse(line);
      if (record.value("event", "") == event) out.push_back(record["parameters"]["level_number"].get<int>());
    }
    return out;
  }

  std::unique_ptr<RunSummary> summary;  // every scene loaded, with its outcome and counts
};

}  // namespace rf::test
