/*
 * Enters the four concrete 3D component classes in the given registry; Collider3D is absent, as
 * its pure virtual Raycast makes it abstract.
 */
#include "platform/physics3d/register_physics3d_classes.h"

#include "platform/physics3d/body3d.h"
#include "platform/physics3d/box_collider3d.h"
#include "platform/physics3d/capsule_collider3d.h"
#include "platform/physics3d/sphere_collider3d.h"

namespace rf {

void RegisterPhysics3DClasses(ClassRegistry& registry) {
  registry.Add<Body3D>();
  registry.Add<SphereCollider3D>();
  registry.Add<CapsuleCollider3D>();
  registry.Add<BoxCollider3D>();
}

}  // namespace rf
