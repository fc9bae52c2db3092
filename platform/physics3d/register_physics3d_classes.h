#pragma once
// Adds the 3D body and collider classes to a registry, for level files that name them.
#include "base/class_registry.h"

namespace rf {

void RegisterPhysics3DClasses(ClassRegistry& registry);

}  // namespace rf
