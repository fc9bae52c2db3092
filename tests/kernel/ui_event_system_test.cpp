/*
 * Checks which UI elements are reported under a screen point and in what order, from front to
 * back, within one canvas and across several. The tests build canvases and images in the fixture's
 * engine, then compare the names HitNames collects through the current event system, or ask the
 * static queries, which also work without one. Coordinates start at the lower-left corner, and
 * images are given as position and size.
 */
#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/test_scene.h"
#include "kernel/ui/event_system.h"
#include "kernel/ui/graphic.h"
#include "kernel/ui/text_label.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class UiEventSystemTest : public test::EngineFixture {
 protected:
  // Calls through the current event system, so an active one must exist first; the canvases from
  // test::MakeCanvas bring it along.
  std::vector<std::string> HitNames(Vector2 at) {
    std::vector<std::string> names;
    std::vector<RaycastResult> hits;
    EventSystem::Current(*engine)->RaycastAll({-1, at}, hits);
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_TRUE(hits[i].IsValid());
      // Depth is the place in the whole list: it runs on from one canvas to the next instead of
      // starting again at 0.
      EXPECT_EQ(hits[i].depth, static_cast<int>(i));
      names.push_back(hits[i].element->GetObject().Name());
    }
    return names;
  }
};

TEST_F(UiEventSystemTest, OverlappingElementsAreListedFrontToBack) {
  SceneObject* canvas = test::MakeCanvas(*engine);
  Image* panel = test::MakeImage(*engine, canvas, "panel", {0, 0}, {300, 300});
  test::MakeImage(*engine, &panel->GetObject(), "child", {50, 50}, {100, 100});
  test::MakeImage(*engine, canvas, "sibling", {100, 100}, {100, 100});
  using Names = std::vector<std::string>;
  // (120, 120) lies in all three: panel 0 to 300, child 50 to 150, sibling 100 to 200. The sibling
  // comes after the panel and its subtree, so it is in front of the child too.
  EXPECT_EQ(HitNames({120, 120}), (Names{"sibling", "child", "panel"}));
  EXPECT_EQ(HitNames({60, 60}), (Names{"child", "panel"}));
  EXPECT_EQ(HitNames({250, 250}), (Names{"panel"}));
  EXPECT_EQ(HitNames({400, 400}), Names{});
}

TEST_F(UiEventSystemTest, CanvasesInFrontComeFirst) {
  SceneObject* back = test::MakeCanvas(*engine, "back", 0);
  SceneObject* front = test::MakeCanvas(*engine, "front", 5);
  SceneObject* cameraCanvas = test::MakeCanvas(*engine, "camera canvas", 10);
  SceneObject* cam = engine->CreateObject("Camera");
  // A world camera puts this canvas behind the two without one, although its order, 10, is the
  // highest.
  cameraCanvas->GetComponent<Canvas>()->SetWorldCamera(cam->AddComponent<Camera>());
  test::MakeImage(*engine, cameraCanvas, "under the overlays", {0, 0}, {100, 100});
  test::MakeImage(*engine, front, "front image", {0, 0}, {100, 100});
  test::MakeImage(*engine, back, "back image", {0, 0}, {100, 100});
  EXPECT_EQ(HitNames({50, 50}), (std::vector<std::string>{"front image", "back image", "under the overlays"}));
  auto hits = EventSystem::RaycastAll(*engine, {50, 50});
  EXPECT_EQ(hits[0].module.Get(), front->GetComponent<Canvas>());
}

TEST_F(UiEventSystemTest, CanvasesOfOneOrderStayInSceneOrderAndEveryQueryAgrees) {
  SceneObject* a = test::MakeCanvas(*engine, "a", 3);
  SceneObject* b = test::MakeCanvas(*engine, "b", 3);
  SceneObject* c = test::MakeCanvas(*engine, "c", 3);
  SceneObject* under = test::MakeCanvas(*engine, "under", -1);
  test::MakeImage(*engine, a, "a image", {0, 0}, {100, 100});
  test::MakeImage(*engine, b, "b image", {0, 0}, {100, 100});
  test::MakeImage(*engine, c, "c image", {0, 0}, {100, 100});
  test::MakeImage(*engine, under, "under image", {0, 0}, {200, 200});
  using Names = std::vector<std::string>;
  // Equal orders fall back on scene order with the later canvas in front; order -1 keeps the
  // canvas made last behind them all.
  EXPECT_EQ(HitNames({50, 50}), (Names{"c image", "b image", "a image", "under image"}))
      << "canvases of one sorting order lost their scene order";
  // The static queries agree, with the scene's event system and without one.
  for (bool withEventSystem : {true, false}) {
    SCOPED_TRACE(withEventSystem ? "with an event system" : "without one");
    if (!withEventSystem) {
      // Nothing switches these back on, so the pass with an event system has to run first, and
      // HitNames cannot be used from here on.
      for (SceneObject* canvas : {a, b, c, under}) {
        if (auto* events = canvas->GetComponent<EventSystem>()) events->SetEnabled(false);
      }
      ASSERT_EQ(EventSystem::Current(*engine), nullptr);
    }
    // Only the 200 wide image reaches (150, 150), as the others end at 100; nothing covers (250,
    // 250).
    EXPECT_TRUE(EventSystem::AnyAt(*engine, {150, 150}));
    EXPECT_FALSE(EventSystem::AnyAt(*engine, {250, 250}));
    auto hits = EventSystem::RaycastAll(*engine, {50, 50});
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].element->GetObject().Name(), "c image");
    EXPECT_EQ(EventSystem::ButtonAt(*engine, {50, 50}), nullptr) << "no button here";
  }
}

TEST_F(UiEventSystemTest, OnlyActiveEnabledTargetsAreHit) {
  SceneObject* canvas = test::MakeCanvas(*engine);
  test::MakeImage(*engine, canvas, "target", {0, 0}, {100, 100});
  // This image and the next two cover the same square as the target, and each fails one condition:
  // raycast flag, active object, enabled component.
  test::MakeImage(*engine, canvas, "decoration", {0, 0}, {100, 100})->SetRaycastTarget(false);
  test::MakeImage(*engine, canvas, "hidden", {0, 0}, {100, 100})->GetObject().SetActive(false);
  test::MakeImage(*engine, canvas, "disabled", {0, 0}, {100, 100})->SetEnabled(false);
  auto* label = engine->CreateObject("label", canvas)->AddComponent<TextLabel>();
  // Anchors and pivot at the lower left put the label's corner at the origin. Its size stays as
  // created and must reach past (50, 50) for the hit below.
  label->Rect()->SetAnchors({0, 0}, {0, 0});
  label->Rect()->SetPivot({0, 0});
  EXPECT_EQ(HitNames({50, 50}), (std::vector<std::string>{"label", "target"}));
  // Disables the component only: the object stays active, so its event system is still there for
  // HitNames to query.
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_TRUE(HitNames({50, 50}).empty());
}

TEST_F(UiEventSystemTest, AScaledElementIsHitWhereItIsDrawn) {
  SceneObject* canvas = test::MakeCanvas(*engine);
  Image* image = test::MakeImage(*engine, canvas, "pulsing", {100, 100}, {100, 100});
  image->GetTransform().SetLocalScale({2, 2, 1});  // about its lower-left pivot
  // Doubled from (100, 100) the image spans 100 to 300; unscaled it would end at 200 and miss this
  // point.
  EXPECT_EQ(HitNames({250, 250}).size(), 1u);
  image->GetTransform().SetLocalScale({0, 0, 1});
  EXPECT_TRUE(HitNames({100, 100}).empty()) << "scaled to nothing";
}

TEST_F(UiEventSystemTest, TheFirstActiveEventSystemIsCurrent) {
  EXPECT_EQ(EventSystem::Current(*engine), nullptr);
  SceneObject* canvas = test::MakeCanvas(*engine);
  EventSystem* first = canvas->GetComponent<EventSystem>();
  EventSystem* second = engine->CreateObject("second")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::Current(*engine), first);
  // Deactivating the object is enough to take its event system out of the running, with the
  // component itself left enabled.
  canvas->SetActive(false);
  EXPECT_EQ(EventSystem::Current(*engine), second);
}

}  // namespace
}  // namespace rf
