#include "flow/start_menu.h"

#include <algorithm>
#include <cmath>

#include "core/signals/signal_bus.h"
#include "flow/level_retry.h"
#include "flow/ui_helper.h"
#include "kernel/audio/audio.h"
#include "kernel/class_builder.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(StartMenu, "StartMenu") {
  d.Field("_view", &StartMenu::_view);
  d.Field("_retryPrompt", &StartMenu::_retryPrompt);
  d.Field("IsTap", &StartMenu::IsTap);
  d.Field("_squashObject", &StartMenu::_squashObject);
  d.Field("_startSound", &StartMenu::_startSound);
  d.Method("OnClick", &StartMenu::OnClick);
}

void StartMenu::OnSyncStart() {
  // The level stays as laid out until the player starts it, however long the menu waits.
  GetEngine().HoldSimulation(true);
  _retry = LevelRetry(GetEngine()).Take();
}

void StartMenu::OnFirstFrame() {
  if (!_retry) {
    StartRoutine(ShowView());
    return;
  }
  // Without a menu the held level would look frozen: say that a touch sets it going.
  if (SceneObject* prompt = _retryPrompt.Get()) prompt->SetActive(true);
}

Routine StartMenu::ShowView() {
  co_await NextFrame{};
  if (SceneObject* view = _view.Get()) view->SetActive(true);
}

void StartMenu::OnFrame() {
  const Input& input = GetInput();
  if (_retry) {
    // Played again: the first press sets the level off at once, and the swipe it begins
    // cuts like any other, so a retry costs the player nothing.
    if (input.PointerPressed() && !UiHelper::IsOnUi(GetEngine())) StartNow();
    return;
  }
  // A release over the interface (the LEVELS button, the open level map) is that
  // element's, not the start tap.
  if (IsTap && input.PointerReleased() && !UiHelper::IsOnUi(GetEngine())) OnClick();
}

void StartMenu::StartNow() {
  if (_clicked) return;
  _clicked = true;
  StartLevel();
}

void StartMenu::OnClick() {
  if (_clicked) return;
  _clicked = true;
  StartRoutine(SquashRoutine([this] { StartLevel(); }));
}

Routine StartMenu::SquashRoutine(std::function<void()> callBack) {
  Transform* squash = _squashObject.Get();
  if (!squash) {
    callBack();
    co_return;
  }
  const Vector3 base = squash->LocalScale();
  float elapsed = 0;
  while (elapsed < kSquashSeconds) {
    // Wider and flatter at the middle of the squash, back to the base scale at its end.
    const float t = std::sin(3.14159265f * std::min(elapsed / kSquashSeconds, 1.0f));
    if (Transform* live = _squashObject.Get())
      live->SetLocalScale({base.x * (1 + 0.12f * t), base.y * (1 - 0.2f * t), base.z});
    co_await NextFrame{};
    elapsed += GetTime().UnscaledDelta();
  }
  if (Transform* live = _squashObject.Get()) live->SetLocalScale(base);
  callBack();
}

void StartMenu::StartLevel() {
  GetEngine().HoldSimulation(false);
  GetEngine().GetAudio().Play(_startSound);
  if (_signalBus) _signalBus->Fire(OnStartLevel{});
  if (SceneObject* view = _view.Get()) view->SetActive(false);
  if (SceneObject* prompt = _retryPrompt.Get()) prompt->SetActive(false);
  GetObject().SetActive(false);
}

}  // namespace rf
