#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
// Adds the helper components that level files may name, with the engine's, to a registry.
#include "base/class_registry.h"

namespace rf {

void RegisterUtilClasses(ClassRegistry& registry);

}  // namespace rf
