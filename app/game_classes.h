#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
#include "base/class_registry.h"

namespace rf {

// Every class that level files may name: the engine's, the framework's and the game's.
void RegisterAppClasses(ClassRegistry& registry);

}  // namespace rf
