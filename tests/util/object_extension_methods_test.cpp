/*
 * Runs the component and child-object helpers against a live engine. The component helpers come in
 * two forms, one taking a Transform and one taking a SceneObject, and both must see the same
 * components. The child helpers are checked for which objects they touch, in what order, and where
 * those objects end up in the world. Destruction is deferred, so tests call Step before they check
 * that something is gone.
 */
#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "support/engine_fixture.h"
#include "util/component_extension_methods.h"
#include "util/scene_object_extension_methods.h"

namespace rf::test {
namespace {

class ObjectExtensionMethodsTest : public EngineFixture {
 protected:
  // The position is set after parenting and is a world position, so the parent's own offset does
  // not shift the child.
  SceneObject* Child(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* o = engine->CreateObject(name, parent);
    o->GetTransform().SetPosition(at);
    return o;
  }
};

TEST_F(ObjectExtensionMethodsTest, GetOrAddFindsTheLiveComponentOrAddsOne) {
  SceneObject* o = engine->CreateObject("o");
  Transform& t = o->GetTransform();
  EXPECT_FALSE(ComponentExtensionMethods::HasComponent<Camera>(t));
  Camera* added = ComponentExtensionMethods::GetOrAddComponent<Camera>(t);
  ASSERT_NE(added, nullptr);
  // The component added through the Transform must be found through its object; a second one would
  // break both this and the count of 1 below.
  EXPECT_EQ(SceneObjectExtensionMethods::GetOrAddComponent<Camera>(*o), added);
  EXPECT_TRUE(SceneObjectExtensionMethods::HasComponent<Camera>(*o));
  EXPECT_EQ(o->GetComponents<Camera>().size(), 1u);

  // AddComponent always adds.
  Camera* second = ComponentExtensionMethods::AddComponent<Camera>(t);
  EXPECT_NE(second, added);
  EXPECT_EQ(o->GetComponents<Camera>().size(), 2u);

  // Once destroyed, neither counts; GetOrAdd then adds a fresh one.
  engine->Destroy(added);
  engine->Destroy(second);
  // Destroy only marks the cameras until the frame ends, so HasComponent is asked after this step.
  Step();
  EXPECT_FALSE(ComponentExtensionMethods::HasComponent<Camera>(t));
  Camera* fresh = SceneObjectExtensionMethods::GetOrAddComponent<Camera>(*o);
  EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(ObjectExtensionMethodsTest, DestroyChildrensTakesEveryDirectChildAndLeavesTheParent) {
  SceneObject* parent = engine->CreateObject("parent");
  // A Ref can still be tested after its object is destroyed and then reads as false; a raw pointer
  // could not be used for that.
  Ref<SceneObject> a = Child("a", parent, {1, 0, 0});
  Ref<SceneObject> b = Child("b", parent, {2, 0, 0});
  Ref<SceneObject> grandchild = Child("g", a.Get(), {3, 0, 0});
  SceneObjectExtensionMethods::DestroyChildrens(*parent);
  EXPECT_TRUE(a);  // destruction waits for the end of the frame
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(grandchild);
  EXPECT_TRUE(parent->IsAlive());
  EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST_F(ObjectExtensionMethodsTest, MoveChildrensKeepsWorldPositionsAndOrder) {
  SceneObject* from = engine->CreateObject("from");
  from->GetTransform().SetPosition({5, 0, 0});
  SceneObject* to = engine->CreateObject("to");
  to->GetTransform().SetPosition({0, -3, 0});
  // The offset and scale make a kept local position show up. Child b is at local (-3, 2, 0) under
  // from, which would become world (-6, 1, 0) under to instead of staying at (2, 2, 0).
  to->GetTransform().SetLocalScale({2, 2, 2});
  SceneObject* a = Child("a", from, {1, 1, 0});
  SceneObject* b = Child("b", from, {2, 2, 0});
  SceneObject* c = Child("c", from, {3, 3, 0});

  SceneObjectExtensionMethods::MoveChildrens(*from, *to);

  EXPECT_EQ(from->GetTransform().ChildCount(), 0);
  ASSERT_EQ(to->GetTransform().ChildCount(), 3);
  EXPECT_EQ(&to->GetTransform().GetChild(0)->GetObject(), a);
  EXPECT_EQ(&to->GetTransform().GetChild(2)->GetObject(), c);
  const Vector3 p = b->GetTransform().Position();
  EXPECT_NEAR(p.x, 2, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
}

TEST_F(ObjectExtensionMethodsTest, MoveChildrensIntoOneOfTheChildrenLeavesThatChild) {
  SceneObject* from = engine->CreateObject("from");
  SceneObject* a = Child("a", from, {1, 0, 0});
  SceneObject* holder = Child("holder", from, {2, 0, 0});
  SceneObject* inner = Child("inner", holder, {3, 0, 0});
  // The target sits two levels below from, so holder has to be passed over while its sibling a
  // still moves.
  SceneObjectExtensionMethods::MoveChildrens(*from, *inner);
  EXPECT_EQ(a->Parent(), inner);
  EXPECT_EQ(holder->Parent(), from);  // holds the target: it cannot go below it
  EXPECT_EQ(inner->Parent(), holder);
}

}  // namespace
}  // namespace rf::test
