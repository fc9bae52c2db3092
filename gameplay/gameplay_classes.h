#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
#include "base/class_registry.h"

namespace rf {

// The rope-cutting classes that level files may name, with the framework's and the engine's.
void RegisterGameplayClasses(ClassRegistry& registry);

}  // namespace rf
