#pragma once
#include "base/class_registry.h"

namespace rf {

// Every class that level files may name: the engine's, the framework's and the game's.
void RegisterGameClasses(ClassRegistry& registry);

}  // namespace rf
