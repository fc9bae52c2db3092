/*
 * Loads a JSON level whose one object carries the 3D components by type name, then reads some of
 * their fields back from the scene.
 */
#include "physics3d/physics3d_classes.h"

#include <gtest/gtest.h>

#include "physics3d/body3d.h"
#include "physics3d/box_collider3d.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class Physics3dClassesTest : public EngineFixture {};

TEST_F(Physics3dClassesTest, LevelFilesNameThe3DComponentsOnceRegistered) {
  // Has to come before the load, which finds the component types by their registered names.
  RegisterPhysics3dClasses(engine->Registry());
  LoadJson(R"({"objects": [
    {"id": "body", "name": "Body", "components": [
      {"type": "Body3D", "fields": {"_mass": 2, "_constraints": 126}},
      {"type": "CapsuleCollider3D", "fields": {"_radius": 0.25, "_height": 1, "_direction": 1}},
      {"type": "SphereCollider3D", "fields": {"_radius": 0.5, "_center": [0, 1, 0]}},
      {"type": "BoxCollider3D", "fields": {"_size": [1, 2, 3], "_isTrigger": true}}
    ]}
  ]})");
  Step();
  SceneObject* body = engine->SceneRoots().at(0);
  EXPECT_EQ(body->GetComponent<Body3D>()->Mass(), 2);
  // The 126 in the level sets bits 1 to 6, 2 + 4 + 8 + 16 + 32 + 64, which together are FreezeAll.
  EXPECT_EQ(body->GetComponent<Body3D>()->Constraints(), BodyConstraints::FreezeAll);
  // The collider fields are not read back; an error logged for them would show here.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace rf::test
