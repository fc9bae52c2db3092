#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
#include "base/class_registry.h"

namespace rf {

// The framework's components that level files name: the container, the wait system and
// the camera hand-over to canvases, with the engine's.
void RegisterCoreClasses(ClassRegistry& registry);

}  // namespace rf
