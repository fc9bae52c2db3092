/*
 * Checks two pointer helpers: the sign of a drag on each axis, and the pointer's position as a
 * fraction of the screen. The first needs a bare Input, the second an engine, because it also
 * depends on the screen size.
 */
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "util/input_extension_methods.h"
#include "util/input_normalized.h"

namespace rf::test {
namespace {

TEST(InputExtensionMethodsTest, DragDirectionIsTheSignTowardsThePointer) {
  struct Case {
    Vector2 click, pointer, expected;
  };
  // Each axis yields -1, 0 or 1 by itself. There is no dead zone: half a pixel to the right
  // already counts as 1.
  const Case cases[] = {
      {{100, 100}, {200, 300}, {1, 1}},    // pointer right of and above the click
      {{300, 400}, {200, 100}, {-1, -1}},  // left and below
      {{150, 150}, {150, 150}, {0, 0}},    // level on both axes
      {{150, 10}, {150.5f, 10}, {1, 0}},   // the least move counts, however short
      {{0, 900}, {-0.25f, 901}, {-1, 1}},
  };
  for (const Case& c : cases) {
    Input input;
    input.Move(c.pointer);
    EXPECT_EQ(InputExtensionMethods::GetDragDirection(c.click, input), c.expected)
        << c.click.x << "," << c.click.y << " -> " << c.pointer.x << "," << c.pointer.y;
  }
}

class InputNormalizedTest : public EngineFixture {};

TEST_F(InputNormalizedTest, PointerInScreenFractionsFromTheBottomLeft) {
  Input& input = engine->GetInput();
  input.Move({0, 0});
  EXPECT_EQ(InputNormalized::GetMousePos(*engine), Vector2(0, 0));
  input.Move({540, 960});
  EXPECT_EQ(InputNormalized::GetMousePos(*engine), Vector2(1, 1));
  input.Move({135, 720});
  EXPECT_EQ(InputNormalized::GetMousePos(*engine), Vector2(0.25f, 0.75f));
  // The pointer stays at (135, 720) while the screen doubles, so the fractions halve: 135 / 1080 =
  // 0.125 and 720 / 1920 = 0.375. The size must be the current one at each call.
  engine->SetScreenSize(1080, 1920);
  EXPECT_EQ(InputNormalized::GetMousePos(*engine), Vector2(0.125f, 0.375f));
}

}  // namespace
}  // namespace rf::test
