/*
 * Checks how a trail records points, ages them out, splits into pieces and turns into triangles.
 * The fixture makes one trail with a life of half a second, and Drag moves it far enough each
 * frame for a new point, so point counts can be worked out from frame counts at 60 frames a
 * second. The drawing test reads the draw list of a renderer that makes no picture.
 */
#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/render/renderer.h"
#include "kernel/render/trail_renderer.h"
#include "kernel/test_scene.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class RenderTrailTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    test::MakeCamera(*engine);
    trail = engine->CreateObject("Trail")->AddComponent<TrailRenderer>();
    // Half a second is 30 frames, and the distance of 0.05 is half of what Drag moves in a frame,
    // so while emitting each dragged frame adds exactly one point.
    trail->SetTime(0.5f);
    trail->SetMinVertexDistance(0.05f);
  }
  // Moves the trail 0.1 units to the right a frame.
  void Drag(int frames) {
    for (int i = 0; i < frames; ++i) {
      Vector3 p = trail->GetTransform().Position();
      trail->GetTransform().SetPosition(p + Vector3(0.1f, 0, 0));
      Step();
    }
  }
  TrailRenderer* trail = nullptr;
};

TEST_F(RenderTrailTest, RecordsWhileEmittingAndNotAfter) {
  trail->SetEmitting(false);
  Drag(5);
  EXPECT_EQ(trail->PointCount(), 0);
  trail->SetEmitting(true);
  // The whole run after this takes 15 frames, about 0.25 seconds, so no point expires and the
  // count depends on emission alone.
  Drag(10);
  EXPECT_EQ(trail->PointCount(), 10);
  trail->SetEmitting(false);
  Drag(5);
  EXPECT_EQ(trail->PointCount(), 10) << "no new points once stopped";
}

TEST_F(RenderTrailTest, PointsGoWhenTheirTimeIsUpAndTheTrailEmpties) {
  Drag(10);
  ASSERT_EQ(trail->PointCount(), 10);
  trail->SetEmitting(false);
  // The first point is now 34 frames old, about 0.57 seconds, and the last 25 frames, about 0.42.
  // Thirty frames later the last is past its time too.
  Step(25);  // the first points are now past half a second old, the last are not
  EXPECT_LT(trail->PointCount(), 10);
  EXPECT_GT(trail->PointCount(), 0);
  Step(30);
  EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(RenderTrailTest, AnObjectStandingStillAddsNoPoints) {
  Step(10);
  // The first point needs no movement; later ones wait for the minimum distance.
  EXPECT_EQ(trail->PointCount(), 1);
}

TEST_F(RenderTrailTest, EmittingAgainStartsAPieceOfItsOwn) {
  Drag(5);
  trail->SetEmitting(false);
  trail->GetTransform().SetPosition({-3, 2, 0});  // a jump, as a new swipe elsewhere
  // This frame passes at the new place with emission off, so the jump itself leaves no point.
  Step();
  trail->SetEmitting(true);
  Drag(3);
  const auto& points = trail->Points();
  ASSERT_EQ(points.size(), 8u);
  EXPECT_TRUE(points[0].startsPiece);
  EXPECT_FALSE(points[4].startsPiece);
  EXPECT_TRUE(points[5].startsPiece) << "the new swipe is not joined to the old trail";
  // The jump ends at x = -3 and the first drag adds 0.1 before the point is recorded.
  EXPECT_NEAR(points[5].position.x, -2.9f, 1e-5);
}

TEST_F(RenderTrailTest, DrawsFromTheObjectToItsOldestPointNarrowingWithAge) {
  trail->SetWidths(0.4f, 0);
  // The renderer must exist before the frames it is to list.
  auto renderer = Renderer::None(*engine);
  Drag(10);
  const DrawList& list = renderer->LastDrawList();
  ASSERT_GT(list.TriangleCount(), 0);
  // The newest end is the full width, the oldest has narrowed.
  float headHalf = 0, tailHalf = 0;
  Camera* camera = engine->MainCamera();
  Vector3 head = camera->WorldToScreen(trail->GetTransform().Position());
  Vector3 tail = camera->WorldToScreen(trail->Points().front().position);
  for (const DrawVertex& v : list.vertices) {
    // The trail runs level, so its width shows as vertical distance. Points lie 0.1 * 60 = 6
    // pixels apart, and a window of half a pixel picks up only the vertices at the end in
    // question.
    if (std::fabs(v.position.x - head.x) < 0.5f) headHalf = std::max(headHalf, std::fabs(v.position.y - head.y));
    if (std::fabs(v.position.x - tail.x) < 0.5f) tailHalf = std::max(tailHalf, std::fabs(v.position.y - tail.y));
  }
  // 0.2 * 60 + 1 gives 13 pixels at the head, so the tail has to stay below 10.4.
  EXPECT_NEAR(headHalf, 0.2f * 60 + 1, 0.5);  // half the width, plus the soft edge
  EXPECT_LT(tailHalf, headHalf * 0.8f);
}

}  // namespace
}  // namespace rf
