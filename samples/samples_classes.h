#pragma once
// Adds the sample components, and the container their System templates hold, to a
// registry.
#include "platform/class_registry.h"

namespace rf {

void RegisterSamplesClasses(ClassRegistry& registry);

}  // namespace rf
