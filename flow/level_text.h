#pragma once
// A label that shows the player's level number once injected: "LEVEL 7", or "7"
// without the prefix.
#include "core/injected_mono.h"

namespace rf {

class SceneProgression;
class TextLabel;

class LevelText : public InjectedMono {
  RF_CLASS(LevelText, InjectedMono)

 public:
  LevelText() = default;

 protected:
  void OnSyncStart() override;

 private:
  Ref<SceneProgression> _sceneProgression;
  bool _usePrefix = true;
  Ref<TextLabel> _text;
};

}  // namespace rf
