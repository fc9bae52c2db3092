#pragma once
// The ending: the first time the last level of the build is won, NEXT on the win view
// opens this screen with the player's totals (levels, stars, money) before the game goes
// on as usual (random levels, through the finish flow's own NEXT). Kept under
// "EndingShown" so that it shows once.
#include "core/injected_mono.h"

namespace rf {

class MoneySystem;
class SceneProgression;
class TextLabel;

class EndScreen : public InjectedMono {
  RF_CLASS(EndScreen, InjectedMono)

 public:
  static constexpr const char* kShownKey = "EndingShown";

  EndScreen() = default;

  // The win view's NEXT: the end screen when it is due, else straight on.
  void OnPressNext();
  // The end screen's own NEXT.
  void OnContinue();
  bool IsShown() const;
  // Whether NEXT on this win opens the ending: the last level, won as the player's own
  // level (not a replay), and never shown before.
  bool IsDue() const;

 protected:
  void OnSyncStart() override;

 private:
  void GoOn();

  Ref<SceneProgression> _sceneProgression;
  Ref<MoneySystem> _money;
  Ref<SceneObject> _view;
  Ref<TextLabel> _levelsText;
  Ref<TextLabel> _starsText;
  Ref<TextLabel> _moneyText;
};

}  // namespace rf
