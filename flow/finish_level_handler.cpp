#include "flow/finish_level_handler.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/wait_system.h"
#include "flow/finish_view.h"
#include "flow/haptic_handler.h"
#include "flow/level_replay.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(FinishLevelHandler, "FinishLevelHandler") {
  d.In("_sceneProgression", &FinishLevelHandler::_sceneProgression);
  d.In("_money", &FinishLevelHandler::_money);
  d.In("_wait", &FinishLevelHandler::_wait);
  d.Field("_success", &FinishLevelHandler::_success);
  d.Field("_fail", &FinishLevelHandler::_fail);
  d.Field("_delayOnWin", &FinishLevelHandler::_delayOnWin);
  d.Field("_delayOnLose", &FinishLevelHandler::_delayOnLose);
  d.Sub("OnFinishLevel", &FinishLevelHandler::OnFinishLevel);
  d.Method("OnPressReplay", &FinishLevelHandler::OnPressReplay);
  d.Method("OnPressNext", &FinishLevelHandler::OnPressNext);
}

void FinishLevelHandler::OnFinishLevel(FinishSignal obj) {
  if (_wasCalled) {
    Log::Warning("Ignore second time call");
    return;
  }
  _wasCalled = true;
  // The player feels the level end, where the settings allow it.
  HapticHandler::SmallHaptic(GetEngine().Prefs());
  if (obj.IsWin) UnlockNext();
  if (!_wait) {
    Log::Error(fmt::format("FinishLevelHandler on \"{}\" has no WaitSystem; the level's end is handled at once.",
                           GetObject().Name()));
    obj.IsWin ? Win(obj) : Lose();
  } else if (obj.IsWin) {
    _wait->WaitRoutine(_delayOnWin, WaitCallback(this, [this, obj] { Win(obj); }));
  } else {
    // The player is told at once, while the level waits to reload.
    if (FinishView* view = _fail.Get()) view->Show(false, 0);
    _wait->WaitRoutine(_delayOnLose, WaitCallback(this, [this] { Lose(); }));
  }
}

void FinishLevelHandler::UnlockNext() {
  // At the win itself, so a run that ends on the win view (a closed window, a killed
  // browser tab) keeps the next level open on the map.
  Engine& engine = GetEngine();
  const int32_t next = engine.ActiveSceneIndex() + 1;
  if (engine.ActiveSceneIndex() >= 1 && next < engine.SceneCount()) LevelReplay(engine).NoteReached(next);
}

void FinishLevelHandler::Win(FinishSignal obj) {
  // Paid before the view is looked up, so a missing win view does not cost the player the reward.
  // Zero or negative points leave the money unchanged.
  if (obj.AmountOfPoints > 0 && _money) _money->Add(obj.AmountOfPoints);
  if (FinishView* view = _success.Get()) {
    view->Show(obj.ShowPoints, obj.AmountOfPoints);
  } else {
    Log::Error(fmt::format("FinishLevelHandler on \"{}\" has no win view to show.", GetObject().Name()));
  }
}

void FinishLevelHandler::Lose() { OnPressReplay(); }

void FinishLevelHandler::OnPressReplay() {
  if (_sceneProgression) _sceneProgression->ReloadScene();
}

void FinishLevelHandler::OnPressNext() {
  if (_sceneProgression) _sceneProgression->LoadNextScene(true);
}

}  // namespace rf
