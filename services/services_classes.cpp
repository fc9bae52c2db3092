/*
 * Adds the classes to the registry by type, which is why the header of each is included here.
 */
#include "services/services_classes.h"

#include "base/class_registry.h"
#include "services/ads_system.h"
#include "services/analytics_handler.h"
#include "services/time_service_mono.h"

namespace rf {

void RegisterServicesClasses(ClassRegistry& registry) {
  registry.Add<AnalyticsHandler>();
  registry.Add<AdsSystem>();
  registry.Add<TimeServiceMono>();
}

}  // namespace rf
