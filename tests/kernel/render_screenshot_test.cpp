/*
 * Renders small scenes offscreen, saves them as PNG files and reads the pixels back to check
 * shapes, images, interface, letterboxing and failed saves. A test places its objects, makes a
 * renderer, requests a picture and steps the engine; the picture is taken during that step, so
 * there is no file to read before it. The shared camera shows 60 pixels a world unit in a 540 by
 * 960 picture, which turns world points into pixels to compare. Tests that expect a save to fail
 * make the request themselves and look at the result flag, the log and the folder instead.
 */
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kernel/camera.h"
#include "kernel/render/renderer.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/test_scene.h"
#include "kernel/ui/canvas.h"
#include "kernel/ui/image.h"
#include "kernel/ui/text_label.h"
#include "render/bitmap.h"
#include "support/engine_fixture.h"

namespace rf {
namespace {

// Offscreen drawing through SDL's software renderer: no display is needed.
class RenderScreenshotTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the camera is created in its engine.
    EngineFixture::SetUp();
    camera = test::MakeCamera(*engine);
    camera->SetBackground(Color::FromHex("#1E2235"));
  }
  // Each call makes a new root object, so sprites with equal sorting orders differ only in when
  // they were created and where they stand.
  SpriteRenderer* Sprite(SpriteShape shape, Vector3 at, Vector2 size, const char* color, int order = 0) {
    auto* s = engine->CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    s->GetTransform().SetPosition(at);
    s->SetShape(shape);
    s->SetSize(size);
    s->SetColor(Color::FromHex(color));
    s->SetSortingOrder(order);
    return s;
  }
  // The picture's pixel at a world point (rows count from the top).
  Bitmap::Pixel At(const Bitmap& b, Vector3 world) const {
    Vector3 s = camera->WorldToScreen(world);
    // WorldToScreen counts y up from the bottom while the bitmap counts rows down from the top. In
    // a picture 960 high, a screen y of 720 is row 960 - 1 - 720 = 239.
    return b.At(static_cast<int>(s.x), b.height - 1 - static_cast<int>(s.y));
  }
  Bitmap Shoot(Renderer& renderer) {
    std::string path = (dataDir / "shots" / "frame.png").string();
    renderer.RequestScreenshot(path);
    // The request alone saves nothing; this one frame takes the picture. The result flag is read
    // after it and before the file is opened.
    Step();
    EXPECT_TRUE(renderer.LastScreenshotOk());
    Bitmap b;
    std::string error;
    EXPECT_TRUE(ReadImage(path, b, error)) << error;
    return b;
  }
  // Allows two steps of 255 for rounding in each colour channel, but none in alpha: every pixel of
  // the picture has to be opaque. The label tells apart several checks in one test.
  static void ExpectColor(Bitmap::Pixel p, const char* hex, const char* what) {
    Color c = Color::FromHex(hex);
    EXPECT_NEAR(p.r, c.r * 255, 2) << what;
    EXPECT_NEAR(p.g, c.g * 255, 2) << what;
    EXPECT_NEAR(p.b, c.b * 255, 2) << what;
    EXPECT_EQ(p.a, 255) << what;
  }
  Camera* camera = nullptr;
};

// The sample points are chosen so that a wrong shape, place or order fails. The circle has radius
// 0.75 and its outer sample lies 0.6 off on both axes, about 0.85 from the centre, so a square
// would cover it. The triangle's tip is at y = -2; at y = -2.2 it is only about 0.1 wide to each
// side, so x = -0.8 must show background.
TEST_F(RenderScreenshotTest, ShapesAppearAtTheirPlacesInTheirColours) {
  Sprite(SpriteShape::Rectangle, {-2, 4, 0}, {2, 1}, "#FF7A45");
  Sprite(SpriteShape::Circle, {2, 4, 0}, {1.5f, 1.5f}, "#3DDC97");
  Sprite(SpriteShape::Triangle, {0, -3, 0}, {2, 2}, "#7FD8FF");
  // Overlap: the higher sorting order is drawn over the lower one.
  Sprite(SpriteShape::Rectangle, {0, 0, 0}, {2, 2}, "#FF4D5E", 1);
  // The back square is created after the front one, so drawing in order of creation alone would
  // put it on top. The front covers x from -1 to 1 and the back from -0.5 to 1.5: x = 0.2 lies in
  // both, x = 1.3 only in the back.
  Sprite(SpriteShape::Rectangle, {0.5f, 0, 0}, {2, 2}, "#FFD166", 0);
  auto renderer = Renderer::Offscreen(*engine);
  Bitmap shot = Shoot(*renderer);
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  ExpectColor(At(shot, {-2, 4, 0}), "#FF7A45", "rectangle centre");
  ExpectColor(At(shot, {-2.9f, 4.4f, 0}), "#FF7A45", "rectangle corner");
  ExpectColor(At(shot, {-3.1f, 4, 0}), "#1E2235", "left of the rectangle");
  ExpectColor(At(shot, {2, 4, 0}), "#3DDC97", "circle centre");
  ExpectColor(At(shot, {2.6f, 4.6f, 0}), "#1E2235", "outside the circle's round edge");
  ExpectColor(At(shot, {0, -2.2f, 0}), "#7FD8FF", "near the triangle's tip");
  ExpectColor(At(shot, {-0.8f, -2.2f, 0}), "#1E2235", "beside the triangle's tip");
  ExpectColor(At(shot, {0.2f, 0, 0}), "#FF4D5E", "the front one of the overlap");
  ExpectColor(At(shot, {1.3f, 0, 0}), "#FFD166", "the part of the back one that shows");
}

TEST_F(RenderScreenshotTest, AnImageSpriteShowsItsPictureTintedByItsColour) {
  // A picture of two halves: red on the left, blue on the right.
  Bitmap picture{4, 2, {}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Columns 0 and 1 are red, 2 and 3 blue, all opaque. Rows are appended from left to right,
      // the order in which the bitmap's bytes are laid out.
      uint8_t px[4] = {static_cast<uint8_t>(x < 2 ? 255 : 0), 0, static_cast<uint8_t>(x < 2 ? 0 : 255), 255};
      picture.rgba.insert(picture.rgba.end(), px, px + 4);
    }
  }
  std::string error;
  ASSERT_TRUE(WritePng((dataDir / "halves.png").string(), picture, error)) << error;
  // White as the tint leaves the picture's colours as they are. At 4 by 2 units each picture pixel
  // covers one unit, so the samples at x = -1.5 and 1.5 fall in the middle of the outer columns,
  // away from any blending where the halves meet.
  SpriteRenderer* s = Sprite(SpriteShape::Rectangle, {0, 0, 0}, {4, 2}, "#FFFFFF");
  s->SetImage((dataDir / "halves.png").string());
  SpriteRenderer* missing = Sprite(SpriteShape::Rectangle, {0, 5, 0}, {1, 1}, "#FFFFFF");
  missing->SetImage("assets/images/none.png");
  auto renderer = Renderer::Offscreen(*engine);
  Bitmap shot = Shoot(*renderer);
  ExpectColor(At(shot, {-1.5f, 0, 0}), "#FF0000", "the left half");
  ExpectColor(At(shot, {1.5f, 0, 0}), "#0000FF", "the right half");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "none.png cannot be read"));
  // The renderer goes on drawing in these frames, so the sprite with the missing picture comes up
  // again each time and must not log a second error.
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing picture is reported once";
}

TEST_F(RenderScreenshotTest, InterfaceDrawsOverTheWorld) {
  Sprite(SpriteShape::Rectangle, {0, 0, 0}, {9, 16}, "#2B3150");
  SceneObject* canvas = engine->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  SceneObject* panel = engine->CreateObject("Panel", canvas);
  auto* image = panel->AddComponent<Image>();
  image->SetColor(Color::FromHex("#4C6FFF"));
  // Both anchors and the pivot sit at the lower left corner, so position and size read directly as
  // pixels: x from 40 to 240 and y from 100 to 180, counted from the bottom.
  image->Rect()->SetAnchors({0, 0}, {0, 0});
  image->Rect()->SetPivot({0, 0});
  image->Rect()->SetAnchoredPosition({40, 100});
  image->Rect()->SetSize({200, 80});
  SceneObject* text = engine->CreateObject("Label", panel);
  auto* label = text->AddComponent<TextLabel>();
  label->SetText("LEVEL 7");
  label->SetFontSize(40);
  label->Rect()->SetAnchors({0, 0}, {1, 1});
  label->Rect()->SetSize({0, 0});
  auto renderer = Renderer::Offscreen(*engine);
  Bitmap shot = Shoot(*renderer);
  // Bitmap rows count from the top, hence 960 - 105: a point 5 pixels inside the panel's left and
  // lower edges. The next one, at x = 30, is 10 pixels outside.
  ExpectColor(shot.At(45, 960 - 105), "#4C6FFF", "the panel's lower left");
  ExpectColor(shot.At(30, 960 - 105), "#2B3150", "left of the panel");
  int white = 0;
  for (int y = 960 - 180; y < 960 - 100; ++y) {
    for (int x = 40; x < 240; ++x) {
      Bitmap::Pixel p = shot.At(x, y);
      // The panel's red is 0x4C, or 76, so neither the panel nor the blended edges of the letters
      // near its colour are counted. The loop covers just the panel's 200 by 80 pixels.
      if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
    }
  }
  EXPECT_GT(white, 300) << "the label's letters are white on the panel";
}

TEST_F(RenderScreenshotTest, AnOutputOfAnotherShapeIsLetterboxed) {
  Sprite(SpriteShape::Rectangle, {0, 0, 0}, {9, 16}, "#FF7A45");
  auto renderer = Renderer::Offscreen(*engine, 600, 600);
  Bitmap shot = Shoot(*renderer);
  ASSERT_EQ(shot.width, 600);
  // 9:16 in 600x600: 337.5 pixels wide from x = 131.25.
  ExpectColor(shot.At(300, 300), "#FF7A45", "the middle");
  ExpectColor(shot.At(120, 300), "#000000", "the left bar");
  // The area ends at 131.25 + 337.5 = 468.75, so x = 480 is in the right bar. At the top there is
  // no bar, as the area takes the full height of 600.
  ExpectColor(shot.At(480, 300), "#000000", "the right bar");
  ExpectColor(shot.At(140 + 20, 5), "#FF7A45", "the design area's top edge");
}

TEST_F(RenderScreenshotTest, HeadlessRunsDrawOnlyTheFramesAsked) {
  auto renderer = Renderer::Offscreen(*engine);
  // With drawing switched off for ordinary frames, five steps draw nothing, and of the three steps
  // after the request only one draws.
  renderer->SetDrawEveryFrame(false);
  Step(5);
  EXPECT_EQ(renderer->FramesDrawn(), 0);
  renderer->RequestScreenshot((dataDir / "a.png").string());
  Step(3);
  EXPECT_EQ(renderer->FramesDrawn(), 1);
  EXPECT_TRUE(std::filesystem::exists(dataDir / "a.png"));
}

TEST_F(RenderScreenshotTest, AFailedScreenshotIsReportedAndTheGameGoesOn) {
  std::filesystem::create_directories(dataDir / "taken");
  WriteFile("blocker", "a file where a folder should be");
  // Two different causes of failure: a path whose parent is a file, so no folder can be made
  // there, and a renderer without a picture to save, although its path is writable.
  for (auto [backend, path] : {std::pair{"offscreen", (dataDir / "blocker" / "shot.png").string()},
                               std::pair{"none", (dataDir / "n.png").string()}}) {
    auto renderer = std::string(backend) == "none" ? Renderer::None(*engine) : Renderer::Offscreen(*engine);
    renderer->RequestScreenshot(path);
    Step();
    EXPECT_FALSE(renderer->LastScreenshotOk()) << backend;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The screenshot " + path + " cannot be saved")) << backend;
    EXPECT_FALSE(std::filesystem::exists(path)) << backend;
    Step();
    // Each pass steps two frames, so the count stays even only if a failed save doesn't cost a
    // frame.
    EXPECT_EQ(engine->GetTime().FrameCount() % 2, 0);
  }
}

TEST_F(RenderScreenshotTest, AScreenshotOnAFullDiskOrInAReadOnlyFolderIsReportedAndLeavesNoFile) {
  auto renderer = Renderer::Offscreen(*engine);
  renderer->SetDrawEveryFrame(false);
  {
    // Writes past the file size limit fail as on a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the renderer can report.
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit goes down; the hard one stays, so the old value can be set again without
    // privileges. The saved picture has to exceed 512 bytes for the limit to matter.
    limited.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &limited);
    renderer->RequestScreenshot((dataDir / "full.png").string());
    Step();
    // The limit holds for every file the process writes, so it is lifted right after the one step
    // that needs it.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
  }
  EXPECT_FALSE(renderer->LastScreenshotOk());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The screenshot " + (dataDir / "full.png").string() + " cannot be saved"));
  EXPECT_TRUE(std::filesystem::is_empty(dataDir)) << "no torn picture and no partial file";

  if (::geteuid() != 0) {  // the superuser writes anywhere
    auto locked = dataDir / "locked";
    std::filesystem::create_directories(locked);
    // Read and execute without write: the folder can still be listed for the check below, but no
    // file can be created in it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    renderer->RequestScreenshot((locked / "shot.png").string());
    Step();
    EXPECT_FALSE(renderer->LastScreenshotOk());
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  }
  // A failure must not stick: the same renderer saves the next picture and its flag turns true
  // again.
  renderer->RequestScreenshot((dataDir / "fine.png").string());
  Step();
  EXPECT_TRUE(renderer->LastScreenshotOk());
}

}  // namespace
}  // namespace rf
