/*
 * Keeps a button's pressed and interactable state, shows it as a tint on the target graphic, and
 * runs what is bound to a click. The setters end in RefreshTint, which hands StateColor to the
 * graphic, while the event system drives SetPressed and calls Click on a matching release.
 */
#include "kernel/ui/button.h"

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/ui/graphic.h"

namespace rf {

RF_DEFINE_CLASS(Button, "Button") {
  d.Field("_interactable", &Button::_interactable);
  d.Field("_targetGraphic", &Button::_targetGraphic);
  d.Field("_normalColor", &Button::_normalColor);
  d.Field("_pressedColor", &Button::_pressedColor);
  d.Field("_disabledColor", &Button::_disabledColor);
  d.Field("_onClick", &Button::_onClick);
}

void Button::OnCreate() {
  if (!_targetGraphic) _targetGraphic = Ref<Graphic>(GetObject().GetComponent<Graphic>());
}

void Button::OnDisable() {
  _pressed = false;
  // White is the neutral tint, as the graphic's drawn colour is its own colour times the tint.
  if (Graphic* g = _targetGraphic.Get()) g->SetTint({1, 1, 1, 1});
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  RefreshTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
  // The old graphic would otherwise keep the last state's tint, since RefreshTint reaches only the
  // current one.
  if (Graphic* old = _targetGraphic.Get()) old->SetTint({1, 1, 1, 1});
  _targetGraphic = Ref<Graphic>(graphic);
  RefreshTint();
}

void Button::SetPressed(bool pressed) {
  _pressed = pressed;
  RefreshTint();
}

Color Button::StateColor() const {
  if (!_interactable) return _disabledColor;
  return _pressed ? _pressedColor : _normalColor;
}

void Button::RefreshTint() {
  if (Graphic* g = _targetGraphic.Get()) g->SetTint(StateColor());
}

int Button::AddListener(std::function<void()> listener) {
  int id = _nextListener++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void Button::RemoveListener(int id) {
  std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
}

bool Button::Click() {
  if (!IsAlive() || !IsActiveAndEnabled() || !_interactable) return false;
  const std::string& name = GetObject().Name();
  // The loop holds a temporary copy, so a callback that changes the bindings does not disturb the
  // iteration.
  for (const SceneCallback& b : std::vector<SceneCallback>(_onClick)) b.Invoke("button \"" + name + "\"");
  // A copy: a listener may add or remove listeners.
  auto listeners = _listeners;
  // A listener removed by an earlier one still runs in this click, and one added now waits for the
  // next.
  for (auto& [id, listener] : listeners) Guard(*this, "A click listener", listener);
  return true;
}

}  // namespace rf
