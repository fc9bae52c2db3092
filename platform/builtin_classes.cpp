#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/distance_joint.h"

namespace rf {

void RegisterBuiltInClasses(ClassRegistry& registry) {
  registry.Add<Transform>();
  registry.Add<Camera>();
  registry.Add<Body>();
  registry.Add<BoxCollider>();
  registry.Add<CircleCollider>();
  registry.Add<PolygonCollider>();
  registry.Add<DistanceJoint>();
}

}  // namespace rf
