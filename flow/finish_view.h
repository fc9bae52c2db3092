#pragma once
// A level's end view (the win view): hidden once injected, shown by the finish flow with
// the level line and, when asked, the earned money rolling up on the earn panel.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/injected_mono.h"
#include "flow/counter_animation_with_step.h"
#include "kernel/scene_callback.h"

namespace rf {

class SceneProgression;
class TextLabel;

class FinishView : public InjectedMono {
  RF_CLASS(FinishView, InjectedMono)

 public:
  // Frames the earned money takes to roll up from 0.
  static constexpr int kCountFrames = 40;

  FinishView() = default;

  void Show(bool showEarn, int32_t amountEarn);
  // Fires the callbacks the scene bound, in order (a button's click binds to it).
  void OnCollect();
  bool IsShown() const;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;

 private:
  Ref<SceneProgression> _sceneProgression;
  Ref<SceneObject> _earn;
  Ref<TextLabel> _earnText;
  Ref<TextLabel> _levelText;
  Ref<SceneObject> _view;
  std::vector<SceneCallback> _onPress;

  std::optional<CounterAnimationWithStep> _counter;
  std::string _showSound;  // the win jingle
  std::string _tickSound;  // one step of the count-up
};

}  // namespace rf
