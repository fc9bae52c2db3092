#pragma once
#include "base/class_registry.h"

namespace rf {

// The framework's components that level files name: the container, the wait system and
// the camera hand-over to canvases.
void RegisterCoreClasses(ClassRegistry& registry);

}  // namespace rf
