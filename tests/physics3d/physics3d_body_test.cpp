/*
 * Checks how a Body3D moves its transform and which boxes and points a Frustum counts as seen. The
 * body tests set velocities, forces or moves, then run frames exactly one physics step long,
 * because changes of pose appear only at a step. The frustum tests need no stepping: one builds
 * the view from plain numbers, the other from a camera.
 */
#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/frustum.h"
#include "physics3d/body3d.h"
#include "support/engine_fixture.h"

namespace rf::test {
namespace {

class Body3DTest : public EngineFixture {
 protected:
  Body3D* MakeBody(Vector3 at = {0, 0, 0}) {
    SceneObject* o = engine->CreateObject("body");
    o->GetTransform().SetPosition(at);
    auto* body = o->AddComponent<Body3D>();
    engine->Frame(0);  // its first frame: physics steps reach it from the next one
    return body;
  }
  // Steps whole physics steps: three frames of 1/60 s hold 2.5 steps of 0.02 s.
  void PhysicsSteps(int steps) {
    for (int i = 0; i < steps; ++i) engine->Frame(Time::kPhysicsStep);
  }
};

TEST_F(Body3DTest, VelocityMovesTheTransformEachPhysicsStep) {
  Body3D* body = MakeBody({1, 2, 3});
  body->SetVelocity({1, 0, -2});
  PhysicsSteps(50);  // one second
  Vector3 p = body->Position();
  // 50 steps of 0.02 s make x 1 + 1 = 2 and z 3 - 2 = 1; y keeps its 2 because a new body does not
  // use gravity.
  EXPECT_NEAR(p.x, 2, 1e-3f);
  EXPECT_NEAR(p.y, 2, 1e-3f);
  EXPECT_NEAR(p.z, 1, 1e-3f);
}

TEST_F(Body3DTest, FrozenAxesNeitherMoveNorTurn) {
  Body3D* body = MakeBody();
  body->SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotation);
  body->SetVelocity({1, 5, 0});
  body->SetAngularVelocity({0, 0, 90});
  PhysicsSteps(10);
  // The free axis covers 10 x 0.02 s x 1 = 0.2. The frozen ones are compared exactly, since
  // nothing at all may be added to them, and the speed of 5 set on y must read back as 0.
  EXPECT_NEAR(body->Position().x, 0.2f, 1e-4f);
  EXPECT_EQ(body->Position().y, 0);
  EXPECT_EQ(body->Velocity().y, 0);
  EXPECT_EQ(body->Rotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(Body3DTest, AngularVelocityTurnsInDegreesPerSecond) {
  Body3D* body = MakeBody();
  body->SetAngularVelocity({0, 0, 90});
  PhysicsSteps(50);
  EXPECT_NEAR(body->GetTransform().Angle(), 90, 1e-2f);
}

TEST_F(Body3DTest, ForceModesScaleByMassOrNot) {
  // Force and Impulse divide by the mass; Force and Acceleration are spread over the step's time.
  // That gives 0.1, 0.2, 5 and 10 in the order of the table.
  struct Case {
    ForceMode3D mode;
    float expectedSpeedAfterOneStep;
  };
  // Mass 2, force 10 along x; forces act over one step of 0.02 s.
  const Case cases[] = {
      {ForceMode3D::Force, 10.0f / 2 * 0.02f},
      {ForceMode3D::Acceleration, 10.0f * 0.02f},
      {ForceMode3D::Impulse, 10.0f / 2},
      {ForceMode3D::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    Body3D* body = MakeBody();
    body->SetMass(2);
    body->AddForce({10, 0, 0}, c.mode);
    PhysicsSteps(1);
    EXPECT_NEAR(body->Velocity().x, c.expectedSpeedAfterOneStep, 1e-5f) << static_cast<int>(c.mode);
    PhysicsSteps(1);  // a force lasts one step only
    EXPECT_NEAR(body->Velocity().x, c.expectedSpeedAfterOneStep, 1e-5f) << static_cast<int>(c.mode);
  }
}

TEST_F(Body3DTest, MoveRotationWaitsForThePhysicsStep) {
  Body3D* body = MakeBody();
  // The target is only stored here: the rotation reads as before until the next step applies it
  // and clears the pending move.
  body->MoveRotation(RotationZ(30));
  EXPECT_EQ(body->Rotation(), Quaternion(1, 0, 0, 0));
  EXPECT_TRUE(body->HasPendingMove());
  PhysicsSteps(1);
  EXPECT_NEAR(body->GetTransform().Angle(), 30, 1e-3f);
  EXPECT_FALSE(body->HasPendingMove());
}

TEST_F(Body3DTest, GravityIsTheWorldsWhenUsed) {
  Body3D* body = MakeBody();
  PhysicsSteps(5);
  EXPECT_EQ(body->Velocity(), Vector3(0, 0, 0));
  body->SetUseGravity(true);
  // The body is still at rest when gravity is switched on, so after one second its speed equals
  // the gravity value itself.
  PhysicsSteps(50);
  EXPECT_NEAR(body->Velocity().y, engine->Physics().Gravity().y, 1e-3f);
}

TEST_F(Body3DTest, KinematicBodiesMoveOnlyWhenMoved) {
  Body3D* body = MakeBody();
  body->SetKinematic(true);
  body->SetVelocity({1, 0, 0});
  body->MovePosition({0, 4, 0});
  // The velocity would carry the body 0.1 along x in five steps. The exact compare shows that it
  // is ignored while the move to y = 4 arrives in full.
  PhysicsSteps(5);
  EXPECT_EQ(body->Position(), Vector3(0, 4, 0));
}

TEST(FrustumTest, BoxesInsideOrAcrossThePlanesAreSeen) {
  // A view 4 wide and 2 high from z = -10, so its sides are x = -2 and 2, y = -1 and 1, with the
  // near plane at z = -9.5 and the far one at 10.
  const Frustum f = Frustum::Orthographic({0, 0, -10}, 4, 2, 0.5f, 20);
  struct Case {
    const char* name;
    Vector3 min, max;
    bool seen;
  };
  // A box that only touches a plane counts as seen. The last box has no corner inside the view, so
  // a test of corners alone would miss it.
  const Case cases[] = {
      {"inside", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
      {"across the right side", {1.5f, 0, 0}, {3, 0.5f, 0}, true},
      {"beyond the right side", {2.01f, 0, 0}, {3, 0.5f, 0}, false},
      {"above the top", {0, 1.01f, 0}, {1, 2, 0}, false},
      {"touching the bottom", {0, -2, 0}, {0, -1, 0}, true},
      {"behind the near plane", {0, 0, -10}, {0, 0, -9.6f}, false},
      {"beyond the far plane", {0, 0, 10.5f}, {0, 0, 11}, false},
      {"larger than the view", {-10, -10, -5}, {10, 10, 5}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(f.IntersectsBox(c.min, c.max), c.seen) << c.name;
}

class FrustumCameraTest : public EngineFixture {};

TEST_F(FrustumCameraTest, TheCamerasViewBoundsItsSides) {
  SceneObject* o = engine->CreateObject("camera");
  o->GetTransform().SetPosition({3, 0, -10});
  auto* camera = o->AddComponent<Camera>();
  camera->SetOrthographicSize(8);  // 16 high, 9 wide on the 540 x 960 screen
  const Frustum f = Frustum::FromCamera(*camera);
  // Half the width is 8 x 540 / 960 = 4.5 around the camera's x of 3, and half the height is 8:
  // each side is probed 0.1 within or beyond it.
  EXPECT_TRUE(f.Contains({3 + 4.4f, 7.9f, 0}));
  EXPECT_FALSE(f.Contains({3 + 4.6f, 0, 0}));
  EXPECT_FALSE(f.Contains({3, -8.1f, 0}));
  EXPECT_TRUE(f.Contains({3, 0, -50}));  // the drawing shows every depth
}

}  // namespace
}  // namespace rf::test
