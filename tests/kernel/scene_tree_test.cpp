// Parent and child links stay whole through reparenting and destruction.
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/behaviour.h"
#include "kernel/class_builder.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

// Runs a function given by the test as the component's destruction step. The hook must be set
// before the object is destroyed, since calling an empty std::function throws, and whatever it
// captures by reference must still be alive then.
class OnDestroy : public Behaviour {
  RF_CLASS(OnDestroy, Behaviour)

 public:
  std::function<void()> hook;
  void OnDestroyed() override { hook(); }
};
RF_DEFINE_CLASS(OnDestroy, "TreeOnDestroy") {}

class SceneTreeTest : public EngineFixture {
 protected:
  // Without a parent the object becomes a root, placed after the roots already there.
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
    // One set serves the whole walk, so an object listed under two different roots is caught as
    // well as one listed twice under the same parent.
    std::set<const SceneObject*> seen;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<std::string(const SceneObject&)> walk = [&](const SceneObject& o) {
      EXPECT_TRUE(seen.insert(&o).second) << o.Name() << " shows up twice";
      std::string out = o.Name();
      std::string inner;
      for (Transform* child : o.GetTransform().Children()) {
        EXPECT_EQ(child->GetObject().Parent(), &o) << child->GetObject().Name();
        // The comma goes in front of every child but the first; an object without children gets no
        // brackets at all.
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

// Moves run one after another on the same tree, each starting from what the last one left. World
// positions must survive all of them: when C at (1, 2) goes under B at (5, 0), its local position
// has to become (-4, 2), or it would show up at (6, 2).
TEST_F(SceneTreeTest, ReparentingMovesAnObjectLastAmongItsNewSiblingsAndKeepsItsWorldPose) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B");
  SceneObject* c = Make("C", a);
  SceneObject* d = Make("D", a);
  b->GetTransform().SetPosition({5, 0, 0});
  c->GetTransform().SetPosition({1, 2, 0});
  ASSERT_EQ(Tree(), "A(C,D) B");

  struct Move {
    SceneObject* object;
    SceneObject* parent;
    std::string tree;
  };
  for (const Move& m : std::vector<Move>{{c, b, "A(D) B(C)"},
                                         {d, c, "A B(C(D))"},
                                         {c, nullptr, "A B C(D)"},
                                         {c, a, "A(C(D)) B"},
                                         {b, d, "A(C(D(B)))"},
                                         {c, a, "A(C(D(B)))"}}) {  // its own parent: nothing moves
    m.object->SetParent(m.parent);
    EXPECT_EQ(Tree(), m.tree) << m.object->Name();
  }
  // After six moves both objects are still where they were placed at the start, although C has
  // been under B and at the top, and B now hangs three levels below A.
  ExpectNear(c->GetTransform().Position(), {1, 2, 0});
  ExpectNear(b->GetTransform().Position(), {5, 0, 0});
  EXPECT_EQ(b->GetTransform().SiblingIndex(), 0);
}

// Compares each transform's stored world matrix with one computed afresh, after every kind of
// change that can make it out of date: at an ancestor, at the object itself, and through a new
// parent with or without keeping the pose.
TEST_F(SceneTreeTest, TheKeptWorldPoseFollowsEveryChangeAboveAndAtAnObject) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B", a);
  SceneObject* c = Make("C", b);
  SceneObject* other = Make("Other");
  other->GetTransform().SetPosition({-4, 1, 0});
  other->GetTransform().SetAngle(30);
  b->GetTransform().SetLocalPosition({2, 0, 0});
  c->GetTransform().SetLocalPosition({0, 1, 0});
  // The world matrix as the product of the local ones up the chain, nothing kept.
  auto fresh = [](const Transform& t) {
    glm::mat4 m = t.LocalMatrix();
    // Each parent's matrix goes on the left, so a point is taken through the nearest local matrix
    // first and the root's last.
    for (const Transform* p = t.Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes build on each other. By the time the object is placed in the world, its parent is
  // scaled by (2, 0.5) under a root turned by 40 degrees, so a correct local position has to undo
  // both.
  const Change changes[] = {
      {"the root moves",
       [&] {
         a->GetTransform().SetPosition({3, -1, 0});
       }},
      {"the root turns", [&] { a->GetTransform().SetAngle(40); }},
      {"the middle scales",
       [&] {
         b->GetTransform().SetLocalScale({2, 0.5f, 1});
       }},
      {"the object is placed in the world",
       [&] {
         c->GetTransform().SetPosition({1, 1, 0});
       }},
      {"the object is turned in the world", [&] { c->GetTransform().SetAngle(-75); }},
      {"the object is placed and turned at once",
       [&] {
         c->GetTransform().SetPose({-2, 3, 0}, RotationZ(15));
       }},
      {"the middle moves to another parent, keeping its pose", [&] { b->SetParent(other); }},
      {"the middle moves back, not keeping it", [&] { b->SetParent(a, false); }},
      {"the object goes to the top", [&] { c->SetParent(nullptr, false); }},
      {"the object goes under the other", [&] { c->SetParent(other, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Reading every matrix first fills what is stored. Without this a change that forgets to mark
    // a descendant as out of date could pass, because the matrix would be computed for the first
    // time afterwards.
    for (SceneObject* o : {a, b, c, other}) (void)o->GetTransform().WorldMatrix();  // kept from before
    change.apply();
    for (SceneObject* o : {a, b, c, other}) {
      const Transform& t = o->GetTransform();
      const glm::mat4 expected = fresh(t);
      const glm::mat4 kept = t.WorldMatrix();
      for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(kept[col][row], expected[col][row], 1e-5f) << o->Name();
      }
      // The fourth column of a glm matrix holds the translation, which is the world position.
      ExpectNear(t.Position(), Vector3(expected[3]), 1e-5f);
      // Rotation is put together from the local rotations and not taken from the matrix: uneven
      // scale above a turned object leaves shear in the matrix, and no plain rotation can be read
      // from that.
      Quaternion rotation = t.LocalRotation();
      for (const Transform* p = t.Parent(); p; p = p->Parent()) rotation = p->LocalRotation() * rotation;
      // A quaternion and its negative stand for the same rotation, so the dot product may be 1 or
      // -1.
      EXPECT_NEAR(std::abs(glm::dot(t.Rotation(), rotation)), 1.0f, 1e-5f) << o->Name();
      // Going out to the world and back must return the same point. Two transformations add up
      // their rounding, hence the wider tolerance.
      ExpectNear(t.InverseTransformPoint(t.TransformPoint({0.5f, -2, 0})), {0.5f, -2, 0}, 1e-4f);
    }
  }
  ExpectNear(c->GetTransform().Position(), Vector3(fresh(c->GetTransform())[3]), 1e-5f);

  // A pose set at once lands where a position and then a rotation would have put it.
  SceneObject* d = Make("D", c);
  SceneObject* e = Make("E", c);
  d->GetTransform().SetPosition({4, -1, 0});
  d->GetTransform().SetAngle(33);
  e->GetTransform().SetPose({4, -1, 0}, RotationZ(33));
  // Both objects share the parent C, so their local values can be compared directly, and exactly:
  // the two ways of setting a pose may not differ even by rounding.
  EXPECT_EQ(d->GetTransform().LocalPosition(), e->GetTransform().LocalPosition());
  EXPECT_EQ(d->GetTransform().LocalRotation(), e->GetTransform().LocalRotation());
}

TEST_F(SceneTreeTest, AnObjectCannotBecomeItsOwnDescendantAndTheTreeStaysAsItWas) {
  SceneObject* a = Make("A");
  SceneObject* b = Make("B", a);
  SceneObject* c = Make("C", b);
  // Covers the object itself, its child and its grandchild. The refusal has to come before any
  // link is changed, or the tree compared below would have lost A from the roots.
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
  // The hook moves C out while B is being destroyed, so the subtree to remove must be settled
  // after the destruction steps have run. D stays below B and goes with it.
  b->AddComponent<OnDestroy>()->hook = [&] { c->SetParent(a); };
  Ref<SceneObject> moved(c);
  engine->Destroy(b);
  Step();
  // C comes after E because a new parent puts it last among the children.
  EXPECT_EQ(Tree(), "A(E,C)");
  EXPECT_TRUE(moved) << "moved out before the destruction took effect";
  EXPECT_EQ(ChildNames(*a), (std::vector<std::string>{"E", "C"}));
}

}  // namespace
}  // namespace rf::test
