/*
 * Tests the transform helpers on small hierarchies built in a live engine: distances and
 * directions, operations on children, edits of a single coordinate, resets and turning towards a
 * point. Parents are mostly given an offset, turn or scale, so that a result in world space can be
 * told from one in local space. Several tests run a chain of calls on one transform, where each
 * check depends on the state left by the calls before it.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "kernel/camera.h"
#include "kernel/layer_table.h"
#include "support/engine_fixture.h"
#include "util/extension_methods.h"
#include "util/look_at_my_target.h"

namespace rf::test {
namespace {

namespace X = ExtensionMethods;

class TransformExtensionMethodsTest : public EngineFixture {
 protected:
  // Takes a local position, so a child's world position includes its parent's. A null parent makes
  // a root object, for which the two are the same.
  Transform& Make(const std::string& name, Transform* parent, Vector3 local) {
    SceneObject* o = engine->CreateObject(name, parent ? &parent->GetObject() : nullptr);
    o->GetTransform().SetLocalPosition(local);
    return o->GetTransform();
  }
};

TEST_F(TransformExtensionMethodsTest, DistancesAndDirections) {
  Transform& a = Make("a", nullptr, {1, 1, 0});
  Transform& b = Make("b", nullptr, {4, 5, 0});
  EXPECT_FLOAT_EQ(X::GetDistanceTo(a, b), 5);
  // The difference is (3, 4, 0) with length 5, which gives (0.6, 0.8, 0).
  ExpectNear(X::GetDirectionTo(a, b), {0.6f, 0.8f, 0});
  ExpectNear(X::GetDirectionTo(a, Vector3(1, -1, 0)), {0, -1, 0});
  // A target at the same place leaves a zero vector to normalise, and the result is NaN. It is
  // tested with isnan because NaN never compares equal.
  const Vector3 none = X::GetDirectionTo(a, Vector3(1, 1, 0));
  EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y) && std::isnan(none.z));
}

TEST_F(TransformExtensionMethodsTest, ResetChildPositionsReachesGrandchildrenOnlyWhenRecursive) {
  for (bool recursive : {false, true}) {
    SCOPED_TRACE(recursive ? "recursive" : "direct children only");
    Transform& root = Make("root", nullptr, {10, 0, 0});
    Transform& child = Make("child", &root, {1, 2, 0});
    Transform& grandchild = Make("grandchild", &child, {0, 3, 0});
    X::ResetChildPositions(root, recursive);
    // The reset is in world space: the child lands on the origin although its parent stays at x =
    // 10.
    ExpectNear(child.Position(), {0, 0, 0});
    ExpectNear(root.Position(), {10, 0, 0});
    if (recursive) {
      ExpectNear(grandchild.Position(), {0, 0, 0});
    } else {
      ExpectNear(grandchild.LocalPosition(), {0, 3, 0});  // keeps its offset from its parent
      ExpectNear(grandchild.Position(), {0, 3, 0});
    }
  }
}

TEST_F(TransformExtensionMethodsTest, SetChildLayersSetsChildrenButNotTheObjectItself) {
  Transform& root = Make("root", nullptr, {});
  Transform& child = Make("child", &root, {});
  Transform& grandchild = Make("grandchild", &child, {});
  const int ignore = LayerTable::kIgnoreRaycastLayer;

  // Without the recursive flag only direct children change, so the grandchild keeps layer 0.
  X::SetChildLayers(root, "IgnoreRaycast");
  EXPECT_EQ(root.GetObject().Layer(), 0);
  EXPECT_EQ(child.GetObject().Layer(), ignore);
  EXPECT_EQ(grandchild.GetObject().Layer(), 0);

  X::SetChildLayers(root, "Interface", true);
  EXPECT_EQ(child.GetObject().Layer(), LayerTable::NameToLayer("Interface"));
  EXPECT_EQ(grandchild.GetObject().Layer(), LayerTable::NameToLayer("Interface"));

  // An unknown name must be caught before a layer is assigned: the error is logged and the
  // children keep the layer from the call above.
  X::SetChildLayers(root, "Nowhere", true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no layer named \"Nowhere\""));
  EXPECT_EQ(child.GetObject().Layer(), LayerTable::NameToLayer("Interface"));
}

TEST_F(TransformExtensionMethodsTest, AddChildrenAdoptsObjectsAndComponentsInOrder) {
  Transform& parent = Make("parent", nullptr, {3, 0, 0});
  Transform& a = Make("a", nullptr, {1, 0, 0});
  Transform& b = Make("b", nullptr, {2, 0, 0});
  Camera* camera = Make("c", nullptr, {5, 0, 0}).GetObject().AddComponent<Camera>();
  // b is listed before a, so the child order below can only come from the list and not from the
  // order of creation.
  const std::vector<SceneObject*> objects{&b.GetObject(), &a.GetObject(), &parent.GetObject()};
  X::AddChildren(parent, objects);  // the parent itself is skipped
  const std::vector<Component*> components{camera};
  X::AddChildren(parent, components);
  ASSERT_EQ(parent.ChildCount(), 3);
  EXPECT_EQ(parent.GetChild(0), &b);
  EXPECT_EQ(parent.GetChild(1), &a);
  EXPECT_EQ(parent.GetChild(2), &camera->GetTransform());
  ExpectNear(a.Position(), {1, 0, 0});
  // World positions survive the adoption, so a at x = 1 under a parent at x = 3 gets local x = -2.
  ExpectNear(a.LocalPosition(), {-2, 0, 0});
}

TEST_F(TransformExtensionMethodsTest, OneCoordinateAtATime) {
  Transform& parent = Make("parent", nullptr, {10, 20, 30});
  Transform& t = Make("t", &parent, {1, 2, 3});
  X::AddX(t, 1);
  X::AddY(t, -2);
  X::AddZ(t, 0.5f);
  // The start is world (11, 22, 33), the sum of both local positions, and each call shifts one
  // axis.
  ExpectNear(t.Position(), {12, 20, 33.5f});
  X::SetPositionY(t, 0);
  ExpectNear(t.Position(), {12, 0, 33.5f});
  X::SetLocalPositionX(t, 7);
  X::SetLocalPositionZ(t, -1);
  // The y of -20 comes from the earlier world edit: world 0 under a parent at 20.
  ExpectNear(t.LocalPosition(), {7, -20, -1});
  X::SetScaleY(t, 3);
  ExpectNear(t.LocalScale(), {1, 3, 1});

  X::SetEulerAnglesZ(t, 30);
  X::SetEulerAnglesX(t, 10);
  ExpectNear(X::EulerAngles(t), {10, 0, 30}, 1e-3f);

  // Turned about y past 90 degrees: a mirrored object keeps its mirror.
  for (float y : {180.0f, 120.0f, -150.0f}) {
    SCOPED_TRACE(y);
    // One rotation can be written as different angle triples: (0, 180, 0) equals (180, 0, 180).
    // Replacing z in the second form would give another rotation, so SetEulerAnglesZ has to work
    // from the form with x = 0.
    t.SetRotation(Quaternion(glm::radians(Vector3(0, y, 0))));
    X::SetEulerAnglesZ(t, 30);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(t.Rotation(), Quaternion(glm::radians(Vector3(0, y, 30))))), 1, 1e-5f);
    ExpectNear(X::EulerAngles(t), {0, y, 30}, 1e-3f);
  }
}

TEST_F(TransformExtensionMethodsTest, ResetsChainAndReturnTheTransform) {
  Transform& parent = Make("parent", nullptr, {1, 1, 1});
  parent.SetRotation(RotationZ(90));
  parent.SetLocalScale({2, 2, 2});
  Transform& t = Make("t", &parent, {1, 0, 0});
  t.SetLocalScale({3, 3, 3});
  // Position and rotation are reset in world space, despite the moved, turned and scaled parent,
  // but the scale is reset locally and the parent's factor 2 still applies.
  Transform& same = X::Reset(t);
  EXPECT_EQ(&same, &t);
  ExpectNear(t.Position(), {0, 0, 0});
  EXPECT_NEAR(std::fabs(glm::dot(t.Rotation(), Quaternion(1, 0, 0, 0))), 1, 1e-5f);
  ExpectNear(t.LocalScale(), {1, 1, 1});

  t.SetLocalPosition({4, 4, 4});
  t.SetLocalScale({5, 5, 5});
  // This variant leaves the scale alone, hence the 5s.
  X::ResetPosRot(t);
  ExpectNear(t.Position(), {0, 0, 0});
  ExpectNear(t.LocalScale(), {5, 5, 5});
}

TEST_F(TransformExtensionMethodsTest, LookAtThisTurnsTheForwardAxisTowardsTheTarget) {
  Transform& t = Make("eye", nullptr, {1, 0, 0});
  LookAtMyTarget::LookAtThis(t, {1, 0, 10}, 1);  // straight ahead: no turn
  ExpectNear(t.Rotation() * Vector3(0, 0, 1), {0, 0, 1});

  // The target now lies along +x, a quarter turn from the current forward axis. The up axis is
  // checked as well, to show that the turn is about y without any roll.
  LookAtMyTarget::LookAtThis(t, {11, 0, 0}, 5);  // clamped to 1: all the way
  ExpectNear(t.Rotation() * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(t.Rotation() * Vector3(0, 1, 0), {0, 1, 0});

  t.SetRotation(Quaternion(1, 0, 0, 0));
  LookAtMyTarget::LookAtThis(t, {11, 0, 0}, 0.5f);  // half way: 45 degrees about y
  // Half of the 90 degree turn is 45 degrees, whose sine and cosine are both the square root of
  // 0.5.
  ExpectNear(t.Rotation() * Vector3(0, 0, 1), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});

  LookAtMyTarget::LookAtThis(t, {11, 0, 0}, -1);  // clamped to 0: stays
  ExpectNear(t.Rotation() * Vector3(0, 0, 1), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});

  // The 45 degree turn from above must survive this call; normalising the zero direction would
  // otherwise bring NaN into the rotation.
  LookAtMyTarget::LookAtThis(t, t.Position(), 1);  // no direction: stays
  ExpectNear(t.Rotation() * Vector3(0, 0, 1), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});

  // Looking along the up axis leaves no unique sideways direction, so only the forward axis is
  // checked.
  LookAtMyTarget::LookAtThis(t, {1, 10, 0}, 1);  // straight up is still a valid rotation
  ExpectNear(t.Rotation() * Vector3(0, 0, 1), {0, 1, 0});
}

}  // namespace
}  // namespace rf::test
