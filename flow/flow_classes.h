#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
#include "base/class_registry.h"

namespace rf {

// The level flow's classes that level files may name (boot, progression, finish flow,
// money, menus, labels, settings, the tutorial overlay), with the framework and
// services components that the System template holds.
void RegisterFlowClasses(ClassRegistry& registry);

}  // namespace rf
