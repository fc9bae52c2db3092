#pragma once
// Adds the sample components, with the container and the money service that their
// System templates hold, to a registry.
#include "base/class_registry.h"

namespace rf {

void RegisterSamplesClasses(ClassRegistry& registry);

}  // namespace rf
