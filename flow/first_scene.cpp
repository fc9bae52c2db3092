/*
 * A coroutine started on the first frame applies the screen settings and initialises the
 * analytics, yielding twice on the way, and only then asks for a level.
 */
#include "flow/first_scene.h"

#include "base/log.h"
#include "flow/scene_progression.h"
#include "kernel/class_builder.h"
#include "services/analytics/progression_analytics.h"
#include "services/data_folder.h"

namespace rf {

RF_DEFINE_CLASS(FirstScene, "FirstScene") { d.In("_sceneProgression", &FirstScene::_sceneProgression); }

void FirstScene::OnFirstFrame() { StartRoutine(Boot()); }

void FirstScene::Init() { ProgressionAnalytics(DataFolder(GetEngine())).Initialise(); }

Routine FirstScene::Boot() {
  co_await NextFrame{};
  // This reference is used again after the second wait, so the engine's screen settings must
  // outlive the routine.
  ScreenSettings& screen = GetEngine().Screen();
  screen.keepAwake = true;
  Init();
  screen.shadowQuality = kShadowsHardAndSoft;
  co_await NextFrame{};
  screen.targetFrameRate = kTargetFrameRate;
  if (_sceneProgression) {
    _sceneProgression->LoadNextSceneFromFirstScene();
  } else {
    Log::Error("FirstScene has no SceneProgression; the boot scene cannot load a level.");
  }
}

}  // namespace rf
