#pragma once
// A button: a press and a release of the primary pointer on it (see EventSystem) is a
// click, which calls its level-data bindings and then its code listeners, in order.
// A button that is not interactable takes no clicks and shows it: its target graphic
// (the element on its own object unless set) is tinted with the disabled colour.
//
// Level data binds a click to a method that a class lists for bindings:
//   "_onClick": [{"target": {"ref": "settings"}, "component": "SettingsHandler", "method": "OpenView"}]
#include <functional>
#include <string>
#include <vector>

#include "base/math_types.h"
#include "base/object.h"
#include "kernel/component.h"
#include "kernel/scene_callback.h"

namespace rf {

class Graphic;
class SceneObject;
struct MethodInfo;
class ClassInfo;

class Button : public Component {
  RF_CLASS(Button, Component)

 public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return _pressed; }

  // Returns an id for RemoveListener.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { _listeners.clear(); }
  const std::vector<SceneCallback>& Bindings() const { return _onClick; }

  // A click: runs the bindings and listeners when the button is active, enabled and
  // interactable; says whether it ran them. A failing listener is logged; the rest run.
  bool Click();

  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Color NormalColor() const { return _normalColor; }
  Color PressedColor() const { return _pressedColor; }
  Color DisabledColor() const { return _disabledColor; }
  // The tint the target graphic shows now.
  Color StateColor() const;

 protected:
  void OnCreate() override;
  void OnEnable() override { RefreshTint(); }
  void OnDisable() override;

 private:
  friend class EventSystem;
  void SetPressed(bool pressed);
  void RefreshTint();

  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  Color _normalColor{1, 1, 1, 1};
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color _disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  std::vector<SceneCallback> _onClick;

  std::vector<std::pair<int, std::function<void()>>> _listeners;
  int _nextListener = 1;
  bool _pressed = false;
};

}  // namespace rf
