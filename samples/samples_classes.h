#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
// Adds the sample components, with the container and the money service that their
// System templates hold, to a registry.
#include "base/class_registry.h"

namespace rf {

void RegisterSamplesClasses(ClassRegistry& registry);

}  // namespace rf
