#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
// Adds the 3-D bodies and colliders, with the engine's classes, to a registry: the game's
// own registry leaves them out.
#include "base/class_registry.h"

namespace rf {

void RegisterPhysics3dClasses(ClassRegistry& registry);

}  // namespace rf
