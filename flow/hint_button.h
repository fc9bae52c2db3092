#pragma once
// The HINT button of the HUD, shown from the start of play to the level's end. A hint is
// paid with a rewarded ad when one can be shown, else with kPrice money, and the button
// shows which: "AD" or its price. Short of money it is dimmed; a press then pays nothing
// and loads nothing: the "not enough money" note shows for kCueSeconds while the button
// shakes. A paid hint reloads the level with the ghost hand of HintGhost.
#include <cstdint>
#include <string>

#include "base/math_types.h"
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
  static constexpr float kCueSeconds = 1.2f;
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakePixels = 6;

  enum class Offer { Ad, Money, None };

  HintButton() = default;

  // How a hint would be paid now.
  Offer CurrentOffer();
  // The button's click: pays and starts the hint, or says that the money is short.
  void OnPress();
  bool ShowsShortCue() const;

 protected:
  void OnSyncStart() override;
  void OnFrame() override;
  void OnStart(OnStartLevel obj) override;
  void OnFinishLevel(FinishSignal obj) override;

 private:
  void SetShown(bool shown);
  void Refresh();
  void Grant();
  void ShowShortCue();
  void UpdateCue();

  Ref<AdsSystem> _ads;
  Ref<MoneySystem> _money;
  Ref<SceneProgression> _sceneProgression;
  Ref<SceneObject> _root;
  Ref<Button> _button;
  Ref<SceneObject> _adMark;    // shown while an ad pays
  Ref<SceneObject> _priceTag;  // shown while money pays, or nothing does
  Ref<TextLabel> _priceText;
  Ref<SceneObject> _shortCue;  // "NOT ENOUGH MONEY"
  std::string _deniedSound;
  bool _waitingForAd = false;
  Color _buttonColor{1, 1, 1, 1};  // as laid out; dimmed while short of money
  float _cueLeft = 0;              // seconds the note still shows
  Vector2 _rootPosition{0, 0};     // where the shake returns to
};

}  // namespace rf
