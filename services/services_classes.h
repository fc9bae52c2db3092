#pragma once
// Adds the services' level-file classes to a registry.

namespace rf {

class ClassRegistry;

void RegisterServicesClasses(ClassRegistry& registry);

}  // namespace rf
