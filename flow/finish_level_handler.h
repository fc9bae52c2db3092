#pragma once
// Turns the first FinishSignal of a level into what the player sees: after a delay of
// scaled game time, a win pays its reward and shows the win view; a loss reloads the
// level, showing the lose view meanwhile. Later signals of the same level are ignored with
// a warning. The first one also gives a light haptic pulse, when haptics are on; a win
// unlocks the next level on the map (HighestScene) at once, before the delay. Without a
// WaitSystem the end is handled at once, and that is logged as an error.
#include "core/injected_mono.h"
#include "flow/signals/finish_signal.h"

namespace rf {

class FinishView;
class MoneySystem;
class SceneProgression;
class WaitSystem;

class FinishLevelHandler : public InjectedMono {
  RF_CLASS(FinishLevelHandler, InjectedMono)

 public:
  FinishLevelHandler() = default;

  // The delays a level file leaves unset, in seconds of scaled game time.
  static constexpr float kDefaultDelay = 2;

  // For buttons: play the level again, or go on to the next one (a random level once
  // every level has been passed).
  void OnPressReplay();
  void OnPressNext();

 private:
  void OnFinishLevel(FinishSignal obj);
  // Opens the next level on the map.
  void UnlockNext();
  // After the delay: the reward and the win view; the level again.
  void Win(FinishSignal obj);
  void Lose();

  Ref<SceneProgression> _sceneProgression;
  Ref<MoneySystem> _money;
  Ref<WaitSystem> _wait;
  Ref<FinishView> _success;
  Ref<FinishView> _fail;  // the lose view, shown at the loss while the level waits to reload; optional
  float _delayOnWin = kDefaultDelay;
  float _delayOnLose = kDefaultDelay;
  bool _wasCalled = false;  // this level's end has been handled
};

}  // namespace rf
