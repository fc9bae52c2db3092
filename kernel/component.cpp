/*
 * Passes requests made on a component to its scene object and the engine. The transform and the
 * engine are reached through the owning object, so both getters need a component already attached
 * to one.
 */
#include "kernel/component.h"

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/scene_object.h"

namespace rf {

RF_DEFINE_CLASS(Component, "Component") {}
RF_DEFINE_CLASS(Behaviour, "Behaviour") {}

std::string GuardName(const Component& component) {
  std::string name = component.Class().name;
  if (component.IsAlive() && &component.GetObject()) name += " on \"" + component.GetObject().Name() + "\"";
  return name;
}

Transform& Component::GetTransform() const { return _object->GetTransform(); }
Engine& Component::GetEngine() const { return _object->GetEngine(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Otherwise the flag is only stored; ComponentAdded or RunActivation reads it when the component
  // is created.
  if (!_object || !_object->ActiveInHierarchy() || !_created) return;
  if (enabled) {
    GetEngine().EnableComponent(*this);
  } else {
    GetEngine().DisableComponent(*this);
  }
}

}  // namespace rf
