/*
 * Tests ray casts at two levels. The first part gives RayShapes plain numbers and checks the entry
 * distance and normal for each shape, with no engine involved. The second places colliders in a
 * scene and casts through Physics3D, which adds what the shapes alone do not know: nearest first,
 * layer masks, triggers, inactive objects, and the transform's turn, scale and parent. The last
 * test reads a capsule's world segment directly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "kernel/layer_table.h"
#include "kernel/physics/physics_world.h"
#include "physics3d/box_collider3d.h"
#include "physics3d/capsule_collider3d.h"
#include "physics3d/physics3d.h"
#include "physics3d/ray_shapes.h"
#include "physics3d/sphere_collider3d.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

constexpr float kInf = Physics3D::kInfinity;

// Distance and normal matter only where a hit is expected. A normal of zero means its direction is
// not compared, only that its length is 1.
struct ShapeCase {
  const char* name;
  Ray3D ray;
  float maxDistance;
  bool hits;
  float distance;
  Vector3 normal;
};

// Sphere of radius 1 at the origin, capsule from (0,-1,0) to (0,1,0) radius 0.5,
// box from (-1,-1,-1) to (1,1,1).
enum class Shape { Sphere, Capsule, Box };

// Runs the ray against one of the fixed shapes above. The last return is reached only by a value
// outside the enum.
std::optional<RayShapes::Entry> Cast(Shape shape, const Ray3D& ray, float maxDistance) {
  switch (shape) {
    case Shape::Sphere: return RayShapes::Sphere(ray, {0, 0, 0}, 1, maxDistance);
    case Shape::Capsule: return RayShapes::Capsule(ray, {0, -1, 0}, {0, 1, 0}, 0.5f, maxDistance);
    case Shape::Box: return RayShapes::Box(ray, {-1, -1, -1}, {1, 1, 1}, maxDistance);
  }
  return std::nullopt;
}

TEST(RayShapesTest, EntryPointsOfEachShape) {
  struct Case {
    Shape shape;
    ShapeCase c;
  };
  // A ray that starts inside a shape reports no hit, as does one whose entry lies past the limit:
  // the sphere is met at 5 - 1 = 4, beyond 3.9. Beside the cap, y = 1.45 passes 0.45 above the end
  // centre at y = 1, so half the chord is sqrt(0.25 - 0.2025), about 0.218, and the entry is at
  // about 4.782.
  const Case cases[] = {
      {Shape::Sphere, {"sphere from the side", {{-5, 0, 0}, {1, 0, 0}}, kInf, true, 4, {-1, 0, 0}}},
      {Shape::Sphere, {"sphere too far", {{-5, 0, 0}, {1, 0, 0}}, 3.9f, false, 0, {}}},
      {Shape::Sphere, {"sphere behind the ray", {{5, 0, 0}, {1, 0, 0}}, kInf, false, 0, {}}},
      {Shape::Sphere, {"sphere missed", {{-5, 1.01f, 0}, {1, 0, 0}}, kInf, false, 0, {}}},
      {Shape::Sphere, {"sphere from inside", {{0, 0, 0}, {1, 0, 0}}, kInf, false, 0, {}}},
      {Shape::Capsule, {"capsule side", {{-5, 0.5f, 0}, {1, 0, 0}}, kInf, true, 4.5f, {-1, 0, 0}}},
      {Shape::Capsule, {"capsule top cap", {{0, 5, 0}, {0, -1, 0}}, kInf, true, 3.5f, {0, 1, 0}}},
      {Shape::Capsule, {"capsule bottom cap", {{0, -5, 0}, {0, 1, 0}}, kInf, true, 3.5f, {0, -1, 0}}},
      {Shape::Capsule,
       {"capsule beside the cap", {{-5, 1.45f, 0}, {1, 0, 0}}, kInf, true, 5 - std::sqrt(0.25f - 0.2025f), {}}},
      {Shape::Capsule, {"capsule missed above", {{-5, 1.51f, 0}, {1, 0, 0}}, kInf, false, 0, {}}},
      {Shape::Capsule, {"capsule from inside", {{0, 1.2f, 0}, {0, 1, 0}}, kInf, false, 0, {}}},
      {Shape::Box, {"box face", {{0, 0, -5}, {0, 0, 1}}, kInf, true, 4, {0, 0, -1}}},
      {Shape::Box, {"box from above", {{0.5f, 3, 0.5f}, {0, -1, 0}}, kInf, true, 2, {0, 1, 0}}},
      {Shape::Box, {"box parallel outside", {{-5, 1.5f, 0}, {1, 0, 0}}, kInf, false, 0, {}}},
      {Shape::Box, {"box from inside", {{0, 0, 0}, {1, 0, 0}}, kInf, false, 0, {}}},
      {Shape::Box, {"box out of reach", {{0, 0, -5}, {0, 0, 1}}, 3, false, 0, {}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c.name);
    auto entry = Cast(k.shape, k.c.ray, k.c.maxDistance);
    // Both outcomes are checked here, so the misses can leave the loop early and the entry is read
    // only when there is one.
    ASSERT_EQ(entry.has_value(), k.c.hits);
    if (!entry) continue;
    EXPECT_NEAR(entry->distance, k.c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(entry->normal), 1, 1e-5f);
    if (glm::length(k.c.normal) > 0) {
      EXPECT_NEAR(entry->normal.x, k.c.normal.x, 1e-4f);
      EXPECT_NEAR(entry->normal.y, k.c.normal.y, 1e-4f);
      EXPECT_NEAR(entry->normal.z, k.c.normal.z, 1e-4f);
    }
  }
}

class Physics3DRaycastTest : public EngineFixture {
 protected:
  // The slab is 1 thick, so its centre goes half a unit below the wanted top face.
  SceneObject* Floor(const std::string& name, float top, int layer = 0) {
    SceneObject* o = engine->CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition({0, top - 0.5f, 0});
    o->AddComponent<BoxCollider3D>()->SetSize({10, 1, 10});
    return o;
  }
};

TEST_F(Physics3DRaycastTest, NearestColliderOfTheSceneIsReported) {
  // The lower floor is made first, so reporting colliders in creation order would give the wrong
  // one.
  Floor("low", -2);
  Floor("high", 0);
  auto hit = Physics3D::Raycast(*engine, {0, 5, 0}, {0, -3, 0});  // direction need not be unit length
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetObject().Name(), "high");
  // The distance is in world units from y = 5 to y = 0, not in multiples of the direction, whose
  // length is 3.
  EXPECT_NEAR(hit->distance, 5, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-5f);

  auto all = Physics3D::RaycastAll(*engine, {0, 5, 0}, {0, -1, 0});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider->GetObject().Name(), "low");
  // A direction of zero length leads nowhere and hits nothing, even with floors below.
  EXPECT_FALSE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, 0, 0}));
}

TEST_F(Physics3DRaycastTest, DefaultLayersSkipTheIgnoreRaycastLayer) {
  Floor("ignored", 0, LayerTable::kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}));
  // The same ray hits once the mask names the layer, so it was the default mask that left the
  // floor out.
  EXPECT_TRUE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}, kInf, 1u << LayerTable::kIgnoreRaycastLayer));
  EXPECT_EQ(LayerTable::NameToLayer("IgnoreRaycast"), LayerTable::kIgnoreRaycastLayer);
  EXPECT_EQ(LayerTable::NameToLayer("Default"), 0);
  // An unknown name gives -1, which cannot be mistaken for layer 0, the default one.
  EXPECT_EQ(LayerTable::NameToLayer("no such layer"), -1);
  EXPECT_EQ(LayerTable::NameToLayer(""), -1);
}

TEST_F(Physics3DRaycastTest, TriggersFollowTheGlobalSettingUnlessAsked) {
  Floor("trigger", 0)->GetComponent<BoxCollider3D>()->SetTrigger(true);
  // The setting is tried both ways, each time with a plain cast and with the argument that asks
  // for the opposite, which has to win.
  engine->Physics().SetQueriesHitTriggers(true);
  EXPECT_TRUE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}));
  EXPECT_FALSE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}, kInf, ~0u, QueryTriggers::Ignore));
  engine->Physics().SetQueriesHitTriggers(false);
  EXPECT_FALSE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}, kInf, ~0u, QueryTriggers::Collide));
}

TEST_F(Physics3DRaycastTest, InactiveObjectsAndDisabledCollidersAreNotHit) {
  SceneObject* a = Floor("inactive", 0);
  a->SetActive(false);
  // Lies under the inactive floor in the path of the same ray, so a hit on either one would fail
  // the single check below.
  SceneObject* b = Floor("disabled", -1);
  b->GetComponent<BoxCollider3D>()->SetEnabled(false);
  EXPECT_FALSE(Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0}));
}

TEST_F(Physics3DRaycastTest, TurnedAndScaledShapesFollowTheirTransform) {
  // A box turned 45 degrees about z: a ray down the y axis meets its corner edge.
  SceneObject* box = engine->CreateObject("box");
  box->GetTransform().SetRotation(RotationZ(45));
  box->AddComponent<BoxCollider3D>()->SetSize({2, 2, 2});
  auto hit = Physics3D::Raycast(*engine, {0, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  // Half the side is 1, so the turned corner edge stands sqrt(2), about 1.414, above the centre
  // and the ray travels about 3.586.
  EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.0f), 1e-4f);

  // A sphere scaled by 2 (largest axis) under a moved parent.
  engine->Destroy(box);
  Step();
  SceneObject* parent = engine->CreateObject("parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  SceneObject* ball = engine->CreateObject("ball", parent);
  ball->GetTransform().SetLocalScale({1, 2, 1});
  // A sphere stays round under uneven scale: the largest factor, 2, makes the radius 2, so the top
  // is at y = 2 and the ray from y = 5 travels 3. It is found at x = 10 only through its parent's
  // position.
  ball->AddComponent<SphereCollider3D>()->SetRadius(1);
  hit = Physics3D::Raycast(*engine, {10, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, 1e-4f);

  // A capsule along x, scaled by 3 along its axis: height 6, ends at x = +-2.5.
  SceneObject* pill = engine->CreateObject("pill");
  pill->GetTransform().SetPosition({0, 20, 0});
  pill->GetTransform().SetLocalScale({3, 1, 1});
  auto* capsule = pill->AddComponent<CapsuleCollider3D>();
  capsule->SetDirection(CapsuleCollider3D::Axis::X);
  capsule->SetRadius(0.5f);
  capsule->SetHeight(2);
  hit = Physics3D::Raycast(*engine, {-10, 20, 0}, {1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, capsule);
  // The scale of 1 across the axis leaves the radius at 0.5, so the tip is at x = -2.5 - 0.5 = -3,
  // which is 7 from the ray's start at -10.
  EXPECT_NEAR(hit->distance, 7, 1e-4f);
}

TEST_F(Physics3DRaycastTest, ACapsuleNeverShorterThanItsEnds) {
  SceneObject* pill = engine->CreateObject("pill");
  auto* capsule = pill->AddComponent<CapsuleCollider3D>();
  capsule->SetRadius(1);
  capsule->SetHeight(0.5f);  // below 2 x radius: a sphere
  Vector3 a, b;
  float r;
  // Gives the centres of the two end spheres and their radius. Half the height less the radius is
  // 0.25 - 1, below zero, which would swap the ends; it is held at 0, so both centres coincide.
  capsule->WorldSegment(a, b, r);
  EXPECT_EQ(a, b);
  EXPECT_FLOAT_EQ(r, 1);
}

}  // namespace
}  // namespace rf::test
