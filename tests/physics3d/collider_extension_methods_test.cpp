#include "physics3d/collider_extension_methods.h"

#include <cmath>

#include <gtest/gtest.h>

#include "kernel/layer_table.h"
#include "physics3d/box_collider3d.h"
#include "physics3d/capsule_collider3d.h"
#include "physics3d/sphere_collider3d.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

using ColliderExtensionMethods::IsGrounded;

class IsGroundedTest : public EngineFixture {
 protected:
  // A wide slab whose top face passes through the origin, tilted by degrees about z.
  SceneObject* Ground(float degrees, int layer = 0) {
    SceneObject* o = engine->CreateObject("ground");
    o->SetLayer(layer);
    const Quaternion tilt = RotationZ(degrees);
    o->GetTransform().SetRotation(tilt);
    o->GetTransform().SetPosition(tilt * Vector3(0, -0.5f, 0));
    o->AddComponent<BoxCollider3D>()->SetSize({40, 1, 40});
    return o;
  }
  // A capsule of radius 0.5 and height 2 resting on that slab at x = 0, raised by gap.
  CapsuleCollider3D* Capsule(float slopeDegrees, float gap = 0) {
    SceneObject* o = engine->CreateObject("capsule");
    const float radius = 0.5f;
    const float capCentre = radius / std::cos(glm::radians(slopeDegrees));  // end sphere touching the slope
    o->GetTransform().SetPosition({0, capCentre + 0.5f + gap, 0});
    auto* capsule = o->AddComponent<CapsuleCollider3D>();
    capsule->SetRadius(radius);
    capsule->SetHeight(2);
    return capsule;
  }
};

TEST_F(IsGroundedTest, CapsuleOnFloorsAndSlopes) {
  struct Case {
    const char* name;
    float slope, gap, slopeLimit;
    bool grounded;
  };
  const Case cases[] = {
      {"standing on a flat floor", 0, 0, 45, true},           {"a hair above the floor", 0, 0.005f, 45, true},
      {"just beyond the tolerance", 0, 0.011f, 45, false},    {"hovering above the floor", 0, 0.05f, 45, false},
      {"resting on a gentle slope", 20, 0, 45, true},         {"on a slope steeper than the limit", 50, 0, 45, false},
      {"on a slope at the limit itself", 30, 0, 30.5f, true}, {"on a slope just past the limit", 31, 0, 30, false},
      {"a flat floor with a limit of 0", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* ground = Ground(c.slope);
    CapsuleCollider3D* capsule = Capsule(c.slope, c.gap);
    EXPECT_EQ(IsGrounded(*capsule, c.slopeLimit), c.grounded);
    engine->Destroy(ground);
    engine->Destroy(&capsule->GetObject());
    Step();
  }
}

TEST_F(IsGroundedTest, NothingBelowOrOnlyIgnoredLayersIsNotGround) {
  CapsuleCollider3D* capsule = Capsule(0);
  EXPECT_FALSE(IsGrounded(*capsule, 45));  // no floor at all; its own shape is not ground
  Ground(0, LayerTable::kIgnoreRaycastLayer);
  EXPECT_FALSE(IsGrounded(*capsule, 45));
}

TEST_F(IsGroundedTest, ScaleAndTheCapsuleHeightShapeTheReach) {
  Ground(0);
  // Height below twice the radius counts as twice the radius: the bottom is r below.
  SceneObject* o = engine->CreateObject("short");
  o->GetTransform().SetPosition({0, 0.5f, 0});
  auto* stubby = o->AddComponent<CapsuleCollider3D>();
  stubby->SetRadius(0.5f);
  stubby->SetHeight(0.2f);
  EXPECT_TRUE(IsGrounded(*stubby, 45));

  // Scaled by 2: bottom at 2 x the local half height below the centre.
  SceneObject* big = engine->CreateObject("big");
  big->GetTransform().SetPosition({5, 2, 0});
  big->GetTransform().SetLocalScale({2, 2, 2});
  auto* tall = big->AddComponent<CapsuleCollider3D>();
  tall->SetRadius(0.5f);
  tall->SetHeight(2);
  EXPECT_TRUE(IsGrounded(*tall, 45));
  big->GetTransform().SetPosition({5, 2.05f, 0});
  EXPECT_FALSE(IsGrounded(*tall, 45));
}

TEST_F(IsGroundedTest, SphereStandsOnItsLowestPoint) {
  Ground(0);
  SceneObject* o = engine->CreateObject("ball");
  o->GetTransform().SetPosition({0, 0.5f, 0});
  auto* ball = o->AddComponent<SphereCollider3D>();
  ball->SetRadius(0.5f);
  EXPECT_TRUE(IsGrounded(*ball, 45));
  o->GetTransform().SetPosition({0, 0.6f, 0});
  EXPECT_FALSE(IsGrounded(*ball, 45));
}

}  // namespace
}  // namespace rf::test
