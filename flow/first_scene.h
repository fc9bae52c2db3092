#pragma once
// The boot scene's component: sets up the device, starts the progression analytics and
// loads the level the player last reached.
#include "core/injected_mono.h"
#include "kernel/routine.h"

namespace rf {

class SceneProgression;

class FirstScene : public InjectedMono {
  RF_CLASS(FirstScene, InjectedMono)

 public:
  // The screen's shadow setting with hard and soft shadows, the highest there is.
  static constexpr int kShadowsHardAndSoft = 2;
  static constexpr int kTargetFrameRate = 60;

  FirstScene() = default;

  // Initialises the progression-analytics SDK; repeating it is harmless.
  void Init();

 protected:
  void OnFirstFrame() override;

 private:
  Routine Boot();

  Ref<SceneProgression> _sceneProgression;
};

}  // namespace rf
