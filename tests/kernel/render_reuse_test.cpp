// Drawing what did not change from what was drawn before: the held-still leading commands
// of a draw list, and pictures of shapes that repeat. What is reused must never show.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/render/renderer.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/test_scene.h"
#include "kernel/ui/text_label.h"
#include "render/shape_mesh.h"
#include "render/static_prefix.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

Affine2 Placed(Vector2 at, float degrees = 0, float scale = 60) {
  float a = glm::radians(degrees);
  Affine2 m(1.0f);
  m[0] = {scale * std::cos(a), scale * std::sin(a), 0};
  m[1] = {-scale * std::sin(a), scale * std::cos(a), 0};
  m[2] = {at.x, at.y, 1};
  return m;
}

TEST(ShapeMarksTest, EachShapeHasACommandOfItsOwnThatCarriesItsKeyAndPlace) {
  ShapeStyle circle;
  circle.shape = SpriteShape::Circle;
  DrawList list;
  list.AddLine({0, 0}, {10, 0}, 2, {1, 1, 1, 1});
  AppendShape(list, circle, Placed({100, 200}), 1);
  AppendShape(list, circle, Placed({300, 200}), 1);
  list.AddLine({0, 10}, {10, 10}, 2, {1, 1, 1, 1});
  list.AddLine({0, 20}, {10, 20}, 2, {1, 1, 1, 1});
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[0].shapeKey, 0u);
  EXPECT_NE(list.commands[1].shapeKey, 0u);
  EXPECT_EQ(list.commands[1].shapeKey, list.commands[2].shapeKey) << "one look in two places";
  EXPECT_EQ(list.commands[1].shapeOrigin, Vector2(100, 200));
  EXPECT_EQ(list.commands[2].shapeOrigin, Vector2(300, 200));
  EXPECT_EQ(list.commands[3].shapeKey, 0u) << "lines after a shape are not part of it";
  EXPECT_EQ(list.commands[3].indexCount, 12) << "and still go together";
}

TEST(ShapeMarksTest, TheKeyChangesWithEverythingThatChangesTheShapeOnScreen) {
  ShapeStyle base;
  base.shape = SpriteShape::Capsule;
  base.size = {0.2f, 0.6f};
  base.color = Color::FromHex("#C8A26B");
  uint64_t key = ShapeKey(base, Placed({10, 10}, 30), 1);
  struct Case {
    const char* what;
    ShapeStyle style;
    Affine2 toScreen;
    float feather;
    bool same;
  };
  ShapeStyle red = base, round = base, outlined = base;
  red.color = Color::FromHex("#FF4D5E");
  round.shape = SpriteShape::RoundedRectangle;
  outlined.outlineWidth = 0.05f;
  for (const Case& c : {
           Case{"another place", base, Placed({250.5f, 77.25f}, 30), 1, true},
           Case{"a turn far under a pixel at its ends", base, Placed({10, 10}, 30.05f), 1, true},
           Case{"a turn of a few pixels at its ends", base, Placed({10, 10}, 36), 1, false},
           Case{"another size on screen", base, Placed({10, 10}, 30, 66), 1, false},
           Case{"another colour", red, Placed({10, 10}, 30), 1, false},
           Case{"another shape", round, Placed({10, 10}, 30), 1, false},
           Case{"an outline", outlined, Placed({10, 10}, 30), 1, false},
           Case{"a harder edge", base, Placed({10, 10}, 30), 0, false},
       }) {
    EXPECT_EQ(ShapeKey(c.style, c.toScreen, c.feather) == key, c.same) << c.what;
  }
}

// A list of one triangle per letter; equal letters are equal triangles.
DrawList Commands(const std::string& letters) {
  DrawList list;
  for (char c : letters) {
    float x = static_cast<float>(c);
    list.BeginShape(static_cast<uint64_t>(c), {x, 0});
    list.AddTriangle(list.AddVertex({x, 0}, {1, 1, 1, 1}), list.AddVertex({x + 1, 0}, {1, 1, 1, 1}),
                     list.AddVertex({x, 1}, {1, 1, 1, 1}));
    list.EndShape();
  }
  return list;
}

TEST(StaticPrefixTest, LeadingCommandsThatHoldStillAreKeptUntilOneChanges) {
  struct Frame {
    const char* commands;
    uint64_t output;
    int reuse;
    bool redraw;
  };
  // The leading run that matches the frame before grows by one command a frame; once it
  // stays the same for two frames it is drawn into the picture.
  const Frame frames[] = {
      {"ABC", 1, 0, false}, {"ABC", 1, 0, false}, {"ABC", 1, 0, false},
      {"ABC", 1, 0, false}, {"ABC", 1, 3, true},  // held still: drawn into the picture
      {"ABC", 1, 3, false},                       // and taken from it
      {"ABD", 1, 2, true},                        // the last one changed: the picture keeps the two before it
      {"ABD", 1, 2, false}, {"ABD", 1, 3, true},  // and takes the new one once it holds still
      {"XBD", 1, 0, false},                       // the first one changed: nothing is kept
      {"XBD", 1, 0, false}, {"XBD", 1, 0, false}, {"XBD", 1, 0, false},
      {"XBD", 1, 3, true},  {"XBD", 2, 0, false},  // another output size starts again
  };
  StaticPrefix prefix;
  int n = 0;
  for (const Frame& f : frames) {
    StaticPrefix::Plan plan = prefix.Next(Commands(f.commands), f.output);
    EXPECT_EQ(plan.reuse, f.reuse) << "frame " << n << " " << f.commands;
    EXPECT_EQ(plan.redraw, f.redraw) << "frame " << n << " " << f.commands;
    ++n;
  }
}

TEST(StaticPrefixTest, APictureThatCouldNotBeKeptIsMadeAgain) {
  StaticPrefix prefix;
  int frames = 0;
  while (!prefix.Next(Commands("AB"), 1).redraw) ASSERT_LT(++frames, 10);
  prefix.Forget();
  StaticPrefix::Plan plan = prefix.Next(Commands("AB"), 1);
  EXPECT_TRUE(plan.redraw);
  EXPECT_EQ(plan.reuse, 2);
}

// The same scene drawn by a renderer that has drawn it many times (and keeps what held
// still) and by a fresh one, through SDL's software renderer.
class RenderReuseTest : public test::EngineFixture {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;  // small pictures compare quickly

  void SetUp() override {
    EngineFixture::SetUp();
    test::MakeCamera(*engine)->SetBackground(Color::FromHex("#1E2235"));
    auto* back = Sprite(SpriteShape::Rectangle, {0, 0, 5}, {9.2f, 16.2f}, "#1E2235");
    back->SetGradient(true, Color::FromHex("#2B3150"));
    back->SetSortingOrder(-100);
    hook = Sprite(SpriteShape::Circle, {-2, 5, 0}, {0.3f, 0.3f}, "#D9DCE6");
    hook->SetOutline(Color::FromHex("#5A6178"), 0.05f);
    Sprite(SpriteShape::Circle, {2, 5, 0}, {0.3f, 0.3f}, "#D9DCE6")->SetOutline(Color::FromHex("#5A6178"), 0.05f);
    Sprite(SpriteShape::Spikes, {0, -5, 0}, {3, 0.5f}, "#FF4D5E")->SetSpikeCount(5);
    weight = Sprite(SpriteShape::Circle, {0, 1, 0}, {1, 1}, "#FF7A45");
    Sprite(SpriteShape::Circle, {0.5f, 1, 0}, {1, 1}, "#7FD8FF80");  // see-through, over the weight
    bar = Sprite(SpriteShape::Capsule, {1, -2, 0}, {0.2f, 2.5f}, "#7A86A8");
    bar->GetTransform().SetRotation(RotationZ(30));
    SceneObject* canvas = test::MakeCanvas(*engine);
    auto* button = test::MakeImage(*engine, canvas, "Button", {120, 60}, {300, 90});
    button->SetShape(SpriteShape::RoundedRectangle);
    button->SetCornerRadius(24);
    button->SetColor(Color::FromHex("#4C6FFF"));
    auto* label = engine->CreateObject("Label", &button->GetObject())->AddComponent<TextLabel>();
    label->SetText("START");
    label->Rect()->SetAnchors({0, 0}, {1, 1});
    label->Rect()->SetSize({0, 0});
    kept = Renderer::Offscreen(*engine, kWidth, kHeight);
    Step();
  }
  void TearDown() override {
    kept.reset();  // a renderer goes before its engine
    EngineFixture::TearDown();
  }
  SpriteRenderer* Sprite(SpriteShape shape, Vector3 at, Vector2 size, const char* color) {
    auto* s = engine->CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    s->GetTransform().SetPosition(at);
    s->SetShape(shape);
    s->SetSize(size);
    s->SetColor(Color::FromHex(color));
    return s;
  }
  static Bitmap Pixels(Renderer& renderer) {
    Bitmap b;
    std::string error;
    EXPECT_TRUE(renderer.Backend().ReadPixels(b, error)) << error;
    return b;
  }
  // Pixels of the kept renderer after drawing the scene as it is a number of times.
  Bitmap DrawKept(int times = 8) {
    for (int i = 0; i < times; ++i) kept->DrawNow();
    return Pixels(*kept);
  }
  Bitmap DrawFresh() {
    auto fresh = Renderer::Offscreen(*engine, kWidth, kHeight);
    fresh->DrawNow();
    return Pixels(*fresh);
  }
  // Pixels of a that b does not have, within rounding, at the same place or between the
  // colours one pixel around it: software drawing places a shape's corners on whole
  // pixels, so a picture made at another fraction of a pixel may put an edge one pixel off.
  static int Unmatched(const Bitmap& a, const Bitmap& b) {
    int unmatched = 0;
    auto at = [](const Bitmap& m, int x, int y, int k) {
      x = std::clamp(x, 0, m.width - 1);
      y = std::clamp(y, 0, m.height - 1);
      return static_cast<int>(
          m.rgba[(static_cast<size_t>(y) * static_cast<size_t>(m.width) + static_cast<size_t>(x)) * 4 +
                 static_cast<size_t>(k)]);
    };
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        bool same = true;
        for (int k = 0; k < 3; ++k) same = same && std::abs(at(a, x, y, k) - at(b, x, y, k)) <= 3;
        if (same) continue;
        for (int k = 0; k < 3; ++k) {
          int low = 255, high = 0;
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
              low = std::min(low, at(b, x + dx, y + dy, k));
              high = std::max(high, at(b, x + dx, y + dy, k));
            }
          }
          int c = at(a, x, y, k);
          if (c < low - 3 || c > high + 3) {
            ++unmatched;
            break;
          }
        }
      }
    }
    return unmatched;
  }
  static void ExpectAlike(const Bitmap& kept, const Bitmap& fresh, const char* what) {
    ASSERT_EQ(kept.rgba.size(), fresh.rgba.size());
    EXPECT_EQ(Unmatched(kept, fresh), 0) << what << ": pixels of the kept drawing that the fresh one lacks";
    EXPECT_EQ(Unmatched(fresh, kept), 0) << what << ": pixels of the fresh drawing that the kept one lacks";
  }
  SpriteRenderer* hook = nullptr;
  SpriteRenderer* weight = nullptr;
  SpriteRenderer* bar = nullptr;
  std::unique_ptr<Renderer> kept;
};

TEST_F(RenderReuseTest, WhatIsDrawnFromKeptPicturesLooksAsWhenDrawnAfresh) {
  ExpectAlike(DrawKept(), DrawFresh(), "held still");
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  for (const Change& c : {
           Change{"moved by whole pixels",
                  [&] {
                    weight->GetTransform().SetPosition({1, 2, 0});
                  }},
           Change{"moved by a fraction of a pixel",
                  [&] {
                    hook->GetTransform().SetPosition({-2.013f, 4.6f, 0});
                  }},
           Change{"turned", [&] { bar->GetTransform().SetRotation(RotationZ(75)); }},
           Change{"coloured", [&] { weight->SetColor(Color::FromHex("#3DDC97")); }},
           Change{"background changed", [&] { engine->MainCamera()->SetBackground(Color::FromHex("#101010")); }},
           Change{"hidden", [&] { weight->SetEnabled(false); }},
       }) {
    c.apply();
    ExpectAlike(DrawKept(1), DrawFresh(), c.what);
    ExpectAlike(DrawKept(), DrawFresh(), c.what);
  }
}

}  // namespace
}  // namespace rf
