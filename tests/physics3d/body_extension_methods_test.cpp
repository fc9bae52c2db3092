#include "physics3d/body_extension_methods.h"

#include <gtest/gtest.h>

#include "physics3d/body3d.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

namespace B = BodyExtensionMethods;

class BodyExtensionMethodsTest : public EngineFixture {
 protected:
  Body3D* MakeBody(Quaternion rotation = Quaternion(1, 0, 0, 0)) {
    SceneObject* o = engine->CreateObject("body");
    o->GetTransform().SetRotation(rotation);
    Body3D* body = o->AddComponent<Body3D>();
    body->SetKinematic(true);  // only the helpers' moves change its pose
    engine->Frame(0);          // its first frame: physics steps reach it from the next one
    return body;
  }
  void PhysicsStep() { engine->Frame(Time::kPhysicsStep); }
};

TEST_F(BodyExtensionMethodsTest, ChangeDirectionKeepsTheSpeedAndDoesNotNormalise) {
  Body3D* body = MakeBody();
  body->SetVelocity({3, 4, 0});
  B::ChangeDirection(*body, {0, 0, 1});
  ExpectNear(body->Velocity(), {0, 0, 5});
  B::ChangeDirection(*body, {0, 2, 0});
  ExpectNear(body->Velocity(), {0, 10, 0});
}

TEST_F(BodyExtensionMethodsTest, JumpAddsTheUpVectorWhateverTheMass) {
  Body3D* body = MakeBody(RotationZ(90));  // up now points to -x
  body->SetMass(50);
  body->SetVelocity({0, 1, 0});
  B::Jump(*body, 4);
  ExpectNear(body->Velocity(), {-4, 1, 0});
}

TEST_F(BodyExtensionMethodsTest, FreezesReplaceTheConstraints) {
  Body3D* body = MakeBody();
  body->SetConstraints(BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotationZ);
  B::FreezePosition(*body);
  EXPECT_EQ(body->Constraints(), BodyConstraints::FreezePosition);
  B::FreezeRotation(*body);
  EXPECT_EQ(body->Constraints(), BodyConstraints::FreezeRotation);
  B::FreezeAll(*body);
  EXPECT_EQ(body->Constraints(), BodyConstraints::FreezeAll);
}

TEST_F(BodyExtensionMethodsTest, RotateTurnsAtThePhysicsStepInWorldOrOwnDirections) {
  // Turned 90 degrees about z, the body's own x axis is the world's y axis.
  struct Case {
    const char* name;
    B::Space space;
    Vector3 forwardAfter;  // where the body's +z points after a 90 degree turn about x
  };
  const Case cases[] = {
      // The angles are taken in the world's directions, then applied on the right.
      {"world", B::Space::World,
       RotationZ(90) * (glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)) * Vector3(0, 0, 1))},
      // Own x is world y: turned into world directions first, then applied on the right.
      {"self", B::Space::Self,
       RotationZ(90) * (glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)) * Vector3(0, 0, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int form = 0; form < 3; ++form) {
      Body3D* body = MakeBody(RotationZ(90));
      if (form == 0) B::Rotate(*body, 90, 0, 0, c.space);
      if (form == 1) B::Rotate(*body, Vector3(90, 0, 0), c.space);
      if (form == 2) B::Rotate(*body, Vector3(1, 0, 0), 90, c.space);
      ExpectNear(body->Rotation() * Vector3(0, 0, 1), {0, 0, 1});  // not before the step
      PhysicsStep();
      ExpectNear(body->Rotation() * Vector3(0, 0, 1), c.forwardAfter);
    }
  }
}

TEST_F(BodyExtensionMethodsTest, RotateAboutAZeroAxisTurnsNothing) {
  Body3D* body = MakeBody();
  B::Rotate(*body, Vector3(0, 0, 0), 90, B::Space::World);
  EXPECT_FALSE(body->HasPendingMove());
}

}  // namespace
}  // namespace rf::test
