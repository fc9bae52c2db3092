/*
 * Resolves a bound callback at the moment it is called: target object, then component, then
 * method, run inside a guard that carries the method's name.
 */
#include "kernel/scene_callback.h"

#include <fmt/format.h>

#include "base/class_info.h"
#include "base/guard.h"
#include "base/log.h"

namespace rf {

bool SceneCallback::Invoke(const std::string& owner) const {
  // An unbound callback is no error, so it gives no warning.
  if (!component || !method) return false;
  Component* found = nullptr;
  if (SceneObject* object = target.Get()) {
    // Components of a derived class match too.
    found = object->FindComponent([this](const Component& c) { return c.Class().DerivesFrom(*component); });
  }
  if (!found) {
    Log::Warning(fmt::format("A callback of \"{}\" found no {} to call {} on.", owner, component->name, method->name));
    return false;
  }
  Guard(*found, method->name, [&] { method->invoke(*found); });
  return true;
}

}  // namespace rf
