/*
 * Checks how UiRect turns anchors, pivot, position and size into a box on a 540 by 960 screen with
 * y counted upwards. The fixture makes one canvas, Rect hangs elements under it or under each
 * other, and ExpectBox compares the edges that come out. Further tests change an element after it
 * is placed, by mirroring, resizing, scaling or turning it, and read its bounds again.
 */
#include "kernel/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "kernel/ui/canvas.h"
#include "kernel/ui/image.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

class UiRectTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    // The base goes first, because the canvas is created in the engine it provides.
    EngineFixture::SetUp();
    canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // Size is added to the span between the anchors: with both anchors at one point it is the plain
  // size, with anchors apart 0 fills the span and a negative value leaves margins.
  UiRect* Rect(SceneObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
               Vector2 size) {
    auto* r = engine->CreateObject("Element", parent)->AddComponent<UiRect>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(position);
    r->SetSize(size);
    return r;
  }
  static void ExpectBox(const UiBox& box, Vector2 min, Vector2 max, const char* what) {
    EXPECT_NEAR(box.min.x, min.x, 1e-3) << what;
    EXPECT_NEAR(box.min.y, min.y, 1e-3) << what;
    EXPECT_NEAR(box.max.x, max.x, 1e-3) << what;
    EXPECT_NEAR(box.max.y, max.y, 1e-3) << what;
  }
  SceneObject* canvas = nullptr;
};

TEST_F(UiRectTest, AnchorsPivotPositionAndSizePlaceTheRectangleOnTheScreen) {
  struct Case {
    const char* name;
    // Anchors and pivot are fractions of the parent and of the element, position and size are
    // pixels. The rows below fill the fields by order, so the order must not change.
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector2 min, max;  // on the screen
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455}, {320, 505}},
      {"top centre, moved down", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -60}, {400, 60}, {70, 870}, {470, 930}},
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {40, 100}, {200, 80}, {40, 100}, {240, 180}},
      {"pivot at the top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {480, 900}, {530, 950}},
      {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {540, 960}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50}, {520, 910}},
      {"a bar along the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-20, 30}, {10, 20}, {530, 50}},
  };
  for (const Case& c : cases) {
    UiRect* r = Rect(canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    // For "stretched with margins" the width is 540 - 40 = 500 about the middle at 270, giving 20
    // to 520; the height is 960 - 100 = 860 about 480, giving 50 to 910.
    ExpectBox(r->ScreenBounds(), c.min, c.max, c.name);
    EXPECT_NEAR(r->Rect().Width(), c.max.x - c.min.x, 1e-3) << c.name;
  }
}

TEST_F(UiRectTest, AMirroredRectangleSitsAtTheOtherSideAndItsChildrenFollowUnturned) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector2 min, max;  // on the screen, mirrored
  };
  const Case cases[] = {
      {"a top right button", {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {84, 84}, {24, 852}, {108, 936}},
      {"a bottom left button", {0, 0}, {0, 0}, {0, 0}, {24, 24}, {108, 84}, {408, 24}, {516, 108}},
      {"centred stays", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455}, {320, 505}},
      {"a bar from a third to the end", {1.0f / 3, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 30}, {0, 20}, {360, 50}},
  };
  for (const Case& c : cases) {
    UiRect* r = Rect(canvas, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    // Made before the parent is mirrored, so its bounds must follow a later change of the parent.
    UiRect* icon = Rect(&r->GetObject(), {0, 0}, {0, 1}, {0, 0.5f}, {4, 0}, {20, 0});  // at its left edge
    r->SetMirrored(true);
    // Mirroring maps x to 540 - x: the top right button spans 432 to 516 as laid out and 24 to 108
    // mirrored. The y range stays.
    ExpectBox(r->ScreenBounds(), c.min, c.max, c.name);
    EXPECT_NEAR(icon->ScreenBounds().min.x, c.min.x + 4, 1e-3) << c.name << ": the child is not mirrored";
    r->SetMirrored(false);
    // Compared exactly, so switching the mirror on and off may not leave even a rounding error in
    // the position.
    EXPECT_EQ(r->AnchoredPosition(), c.position) << c.name << ": the laid-out values are kept";
  }
}

TEST_F(UiRectTest, ChildrenArePlacedInTheirParentsRectangle) {
  UiRect* panel = Rect(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 100});
  UiRect* fill = Rect(&panel->GetObject(), {0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {120, -20});
  // The panel spans (100, 200) to (400, 300). The fill starts 10 in from its left edge, and its
  // height is 100 - 20 = 80, centred on 250.
  ExpectBox(fill->ScreenBounds(), {110, 210}, {230, 290}, "the fill inside the panel");
  EXPECT_EQ(fill->ParentRect(), panel);
  // The canvas object has no UiRect here, so the search for a parent rectangle ends with null.
  EXPECT_EQ(panel->ParentRect(), nullptr);
  // Objects without a rectangle in between pass their parent's through.
  SceneObject* group = engine->CreateObject("Group", &panel->GetObject());
  UiRect* corner = Rect(group, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20});
  ExpectBox(corner->ScreenBounds(), {380, 280}, {400, 300}, "top right of the panel");
}

TEST_F(UiRectTest, AWidthSetAgainstTheAnchorsChangesOnlyTheWidth) {
  // A progress bar: measured once, then set to a share of it.
  UiRect* bar = Rect(canvas, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {400, 30});
  // Both anchors sit at x = 0, so the measured width and the size are the same number, 400, and a
  // share of it can be set directly as the size.
  float total = bar->Rect().max.x - bar->Rect().min.x;
  bar->SetSize({total * 0.5f, bar->Size().y});
  // With the pivot on the left edge the bar shrinks from the right: 20 stays and 420 becomes 220.
  ExpectBox(bar->ScreenBounds(), {20, 465}, {220, 495}, "half the bar");
}

TEST_F(UiRectTest, ScaleAndTurnWorkAboutThePivotAndCarryTheChildren) {
  UiRect* panel = Rect(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
  UiRect* child = Rect(&panel->GetObject(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20});
  panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectBox(panel->ScreenBounds(), {220, 455}, {320, 505}, "half size about the centre");
  // Unscaled the child spans x 350 to 370. Halving its distance from the panel's pivot at 270
  // gives 310 to 320.
  ExpectBox(child->ScreenBounds(), {310, 495}, {320, 505}, "the child shrinks towards the panel's pivot");
  // Undone before the turn, or the turned box would come out at half size.
  panel->GetTransform().SetLocalScale({1, 1, 1});
  panel->GetTransform().SetLocalAngle(90);
  // The bounds are an upright box around the turned panel, so 200 by 100 becomes 100 wide and 200
  // high.
  ExpectBox(panel->ScreenBounds(), {220, 380}, {320, 580}, "turned a quarter");
}

TEST_F(UiRectTest, TheCanvasCoversTheDesignAreaAndElementsGetARectangle) {
  auto* own = canvas->AddComponent<UiRect>();
  // This size has no effect: a rectangle on the canvas object itself takes the whole design area.
  own->SetSize({10, 10});
  ExpectBox(own->Rect(), {0, 0}, {540, 960}, "the canvas's own rectangle");
  auto* image = engine->CreateObject("Image", canvas)->AddComponent<Image>();
  // No UiRect was added by hand, so adding the Image must have supplied it.
  ASSERT_NE(image->Rect(), nullptr);
  EXPECT_EQ(image->Rect()->GetCanvas(), canvas->GetComponent<Canvas>());
}

}  // namespace
}  // namespace rf
