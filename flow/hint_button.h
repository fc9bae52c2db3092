#pragma once
// The HINT button of the HUD, shown from the start of play to the level's end. A hint is
// paid with a rewarded ad when one can be shown, else with kPrice money; with neither the
// button is dimmed and shows its price. A paid hint reloads the level with the ghost hand
// of HintGhost showing the level's three-star solution.
#include <cstdint>

#include "flow/level_play_mono.h"

namespace rf {

class AdsSystem;
class Button;
class MoneySystem;
class SceneProgression;
class TextLabel;

class HintButton : public LevelPlayMono {
  RF_CLASS(HintButton, LevelPlayMono)

 public:
  static constexpr int32_t kPrice = 30;

  enum class Offer { Ad, Money, None };

  HintButton() = default;

  // How a hint would be paid now.
  Offer CurrentOffer();
  // The button's click: pays and starts the hint, or does nothing when neither pays.
  void OnPress();

 protected:
  void OnSyncStart() override;
  void OnFrame() override;
  void OnStart(OnStartLevel obj) override;
  void OnFinishLevel(FinishSignal obj) override;

 private:
  void SetShown(bool shown);
  void Refresh();
  void Grant();

  Ref<AdsSystem> _ads;
  Ref<MoneySystem> _money;
  Ref<SceneProgression> _sceneProgression;
  Ref<SceneObject> _root;
  Ref<Button> _button;
  Ref<SceneObject> _adMark;    // shown while an ad pays
  Ref<SceneObject> _priceTag;  // shown while money pays, or nothing does
  Ref<TextLabel> _priceText;
  bool _waitingForAd = false;
};

}  // namespace rf
