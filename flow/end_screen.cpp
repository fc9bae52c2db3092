/*
 * Puts a one-time screen with the player's totals between the win view's NEXT and the usual next
 * level. OnPressNext either fills and shows that screen or goes straight on; OnContinue hides it
 * and then goes on. Both ways on lead through GoOn, which hands over to the FinishLevelHandler it
 * finds, so the level change itself is started there.
 */
#include "flow/end_screen.h"

#include <fmt/format.h>

#include "base/log.h"
#include "flow/finish_level_handler.h"
#include "flow/level_replay.h"
#include "flow/level_stars.h"
#include "flow/money_system.h"
#include "flow/scene_progression.h"
#include "kernel/class_builder.h"
#include "kernel/preferences.h"
#include "kernel/ui/text_label.h"

namespace rf {

RF_DEFINE_CLASS(EndScreen, "EndScreen") {
  d.In("_sceneProgression", &EndScreen::_sceneProgression);
  d.In("_money", &EndScreen::_money);
  d.Field("_view", &EndScreen::_view);
  d.Field("_levelsText", &EndScreen::_levelsText);
  d.Field("_starsText", &EndScreen::_starsText);
  d.Field("_moneyText", &EndScreen::_moneyText);
  d.Method("OnPressNext", &EndScreen::OnPressNext);
  d.Method("OnContinue", &EndScreen::OnContinue);
}

void EndScreen::OnSyncStart() {
  if (SceneObject* view = _view.Get()) view->SetActive(false);
}

bool EndScreen::IsShown() const {
  SceneObject* view = _view.Get();
  return view && view->ActiveInHierarchy();
}

bool EndScreen::IsDue() const {
  Engine& engine = GetEngine();
  // Scene 0 is not counted as a level, so with 21 scenes the last level has index 20; a build with
  // scene 0 alone has no ending.
  const int32_t last = engine.SceneCount() - 1;
  if (!_sceneProgression || last < 1 || engine.ActiveSceneIndex() != last) return false;
  if (_sceneProgression->IsReplay() || engine.Prefs().GetInt(kShownKey, 0) == 1) return false;
  // Won as the player's own level: the progress has not passed the last level yet.
  return _sceneProgression->CurrentScene() == last;
}

void EndScreen::OnPressNext() {
  SceneObject* view = _view.Get();
  // The view is checked before the flag is written, so a missing view does not use up the ending
  // unseen.
  if (!view || !IsDue()) {
    GoOn();
    return;
  }
  Engine& engine = GetEngine();
  // From here on IsDue is false, so another press of the win view's NEXT goes straight on.
  engine.Prefs().SetInt(kShownKey, 1);
  const int32_t levels = engine.SceneCount() - 1;
  int32_t stars = 0;
  for (int32_t i = 1; i <= levels; ++i)
    stars += LevelStars::Best(engine.Prefs(), engine.BuildList()[static_cast<size_t>(i)]);
  if (TextLabel* text = _levelsText.Get()) text->SetKey("end.levels", {std::to_string(levels), std::to_string(levels)});
  if (TextLabel* text = _starsText.Get())
    text->SetKey("end.stars", {std::to_string(stars), std::to_string(levels * LevelStars::kStarsPerLevel)});
  if (TextLabel* text = _moneyText.Get())
    text->SetKey("end.money", {std::to_string(_money ? _money->PlayerMoney() : 0)});
  view->SetActive(true);
}

void EndScreen::OnContinue() {
  if (SceneObject* view = _view.Get()) view->SetActive(false);
  GoOn();
}

void EndScreen::GoOn() {
  if (FinishLevelHandler* finish = GetEngine().FindFirstActive<FinishLevelHandler>()) {
    finish->OnPressNext();
  } else {
    Log::Error("The end screen finds no FinishLevelHandler to go on with.");
  }
}

}  // namespace rf
