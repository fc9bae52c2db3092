#pragma once
#include "base/class_registry.h"

namespace rf {

// The rope-cutting classes that level files may name.
void RegisterGameplayClasses(ClassRegistry& registry);

}  // namespace rf
