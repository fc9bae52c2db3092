#pragma once
// The definition is generated from the folder's RF_DEFINE_CLASS lines (so a class is
// registered where it is defined) and registers what the folder builds on first.
// Adds the services' level-file classes, with the framework's and the engine's, to a
// registry.

namespace rf {

class ClassRegistry;

void RegisterServicesClasses(ClassRegistry& registry);

}  // namespace rf
