#pragma once
// Adds the helper components that level files may name (and the 3D bodies and
// colliders they work on) to a registry.
#include "base/class_registry.h"

namespace rf {

void RegisterUtilClasses(ClassRegistry& registry);

}  // namespace rf
