// Parent and child links stay whole through reparenting and destruction.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class OnDestroy : public Behaviour {
  RF_CLASS(OnDestroy, Behaviour)

 public:
  // Must be set before the object is destroyed, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> hook;
  void OnDestroyed() override { hook(); }
};
RF_DEFINE_CLASS(OnDestroy, "TreeOnDestroy") {}

class SceneTreeTest : public EngineFixture {
 protected:
  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    return engine->CreateObject(name, parent);
  }
  static std::vector<std::string> ChildNames(const SceneObject& o) {
    std::vector<std::string> out;
    for (Transform* child : o.GetTransform().Children()) out.push_back(child->GetObject().Name());
    return out;
  }
  // The tree as the engine's roots show it: "A(B,C(D))", roots in order, separated by
  // spaces; fails when a child names another parent or an object shows up twice.
  std::string Tree() {
    // Shared by the walks of all roots, so an object listed under two different roots is caught as
    // well as one listed twice under the same parent.
    std::set<const SceneObject*> seen;
    std::function<std::string(const SceneObject&)> walk = [&](const SceneObject& o) {
      EXPECT_TRUE(seen.insert(&o).second) << o.Name() << " shows up twice";
      std::string out = o.Name();
      std::string inner;
      for (Transform* child : o.GetTransform().Children()) {
        EXPECT_EQ(child->GetObject().Parent(), &o) << child->GetObject().Name();
        inner += (inner.empty() ? "" : ",") + walk(child->GetObject());
      }
      return inner.empty() ? out : out + "(" + inner + ")";
    };
    std::string out;
    for (SceneObject* root : engine->Roots()) {
      EXPECT_EQ(root->Parent(), nullptr) << root->Name();
      out += (out.empty() ? "" : " ") + walk(*root);
    }
    return out;
  }
};

TEST_F(SceneTreeTest, ReparentingMovesAnObjectLastAmongItsNewSiblingsAndKeepsItsWorldPose) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  SceneObject* c = Make("C", a);
  SceneObject* d = Make("D", a);
  // Both positions differ from zero so that a move which kept the local offset instead of the
  // world pose would show: B ends below C and would be shifted by C's (1, 2, 0).
  b->GetTransform().SetPosition({5, 0, 0});
  c->GetTransform().SetPosition({1, 2, 0});
  ASSERT_EQ(Tree(), "A(C,D) B");

  struct Move {
    SceneObject* object;
    SceneObject* parent;
    std::string tree;
  };
  // The moves build on each other: each row starts from the tree the row before left. D joins C
  // while C is already under B, and when C leaves for the roots it takes D along and lands after
  // B.
  for (const Move& m : std::vector<Move>{{c, b, "A(D) B(C)"},
                                         {d, c, "A B(C(D))"},
                                         {c, nullptr, "A B C(D)"},
                                         {c, a, "A(C(D)) B"},
                                         {b, d, "A(C(D(B)))"},
                                         {c, a, "A(C(D(B)))"}}) {  // its own parent: nothing moves
    m.object->SetParent(m.parent);
    EXPECT_EQ(Tree(), m.tree) << m.object->Name();
  }
  ExpectNear(c->GetTransform().Position(), {1, 2, 0});
  ExpectNear(b->GetTransform().Position(), {5, 0, 0});
  EXPECT_EQ(b->GetTransform().SiblingIndex(), 0);
}

TEST_F(SceneTreeTest, AnObjectCannotBecomeItsOwnDescendantAndTheTreeStaysAsItWas) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B", a);
  SceneObject* c = Make("C", b);
  // Covers the object itself, its child and its grandchild. The one tree check after the loop
  // shows that none of the three refused calls left a partial change.
  for (SceneObject* below : {a, b, c}) {
    EXPECT_THROW(a->SetParent(below), std::invalid_argument) << below->Name();
  }
  EXPECT_EQ(Tree(), "A(B(C))");
}

TEST_F(SceneTreeTest, DestroyingAnObjectTakesItsSubtreeOutExceptWhatItsStepsMoveAway) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B", a);
  SceneObject* c = Make("C", b);
  Make("D", b);
  Make("E", a);
  // C moves under A while B is being destroyed and lands after E, whereas D stays under B and goes
  // with it. The hook captures locals by reference, so it has to run before the test body returns,
  // which Step() ensures.
  b->AddComponent<OnDestroy>()->hook = [&] { c->SetParent(a); };
  Ref<SceneObject> moved(c);
  engine->Destroy(b);
  Step();
  EXPECT_EQ(Tree(), "A(E,C)");
  EXPECT_TRUE(moved) << "moved out before the destruction took effect";
  EXPECT_EQ(ChildNames(*a), (std::vector<std::string>{"E", "C"}));
}

}  // namespace
}  // namespace rf::test
