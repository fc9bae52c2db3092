// Drawing through the SDL2 offscreen backend at 540x960, against a frame that only clears
// and presents: a shipped level played by its solution, and a busy scene of 20 swinging
// ropes of 30 links (each link a sprite, each rope a line, weights, hooks and interface
// labels). The scenes move between the timed draws, as in play, so nothing is drawn twice
// the same. Build-only is the busy scene turned into a draw list without pixels.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "app/input_script.h"
#include "base/file_system.h"
#include "base/log.h"
#include "bench/played_level.h"
#include "bench/ratio_reporter.h"
#include "kernel/camera.h"
#include "kernel/engine.h"
#include "kernel/physics/body.h"
#include "kernel/physics/collider.h"
#include "kernel/physics/distance_joint.h"
#include "kernel/render/line_renderer.h"
#include "kernel/render/renderer.h"
#include "kernel/render/sprite_renderer.h"
#include "kernel/ui/button.h"
#include "kernel/ui/canvas.h"
#include "kernel/ui/image.h"
#include "kernel/ui/text_label.h"
#include "render/bitmap.h"
#include "render/sdl_backend.h"

namespace {

using namespace rf;

constexpr int kRopes = 20;
constexpr int kLinks = 30;
// The busy scene advances by this fixed step however long a draw takes, so a slow renderer does
// not change how far the ropes swing per frame.
constexpr float kFrame = 1.0f / 60;

// Both anchors are the same point, so the rectangle does not stretch with its parent and SetSize
// gives its real size. The height follows the font: size 44 makes a box 260 wide and 61.6 high.
void Label(Engine& engine, SceneObject* parent, const char* text, Vector2 anchor, Vector2 position, float size) {
  auto* label = engine.CreateObject("Label", parent)->AddComponent<TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->Rect()->SetAnchors(anchor, anchor);
  label->Rect()->SetAnchoredPosition(position);
  label->Rect()->SetSize({260, size * 1.4f});
}

// The face's Image and the Button sit on one object, and the text is a child anchored to the
// face's centre, so it follows the face wherever position puts it.
void ButtonAt(Engine& engine, SceneObject* canvas, const char* text, Vector2 position, const char* color) {
  auto* face = engine.CreateObject("Button", canvas)->AddComponent<Image>();
  face->SetShape(SpriteShape::RoundedRectangle);
  face->SetCornerRadius(24);
  face->SetColor(Color::FromHex(color));
  face->Rect()->SetAnchors({0.5f, 0}, {0.5f, 0});
  face->Rect()->SetAnchoredPosition(position);
  face->Rect()->SetSize({300, 90});
  face->GetObject().AddComponent<Button>();
  Label(engine, &face->GetObject(), text, {0.5f, 0.5f}, {0, 0}, 32);
}

// Pointers into objects of the scene's engine, not owned here: they must not be used once that
// engine is gone.
struct RopeLine {
  LineRenderer* line;
  Transform* hook;
  std::vector<Transform*> links;
};

// The busy scene: ropes hang from hooks along the top and swing; their lines follow the links.
struct BusyScene {
  std::unique_ptr<Engine> engine;
  std::vector<RopeLine> lines;

  // The engine frame comes first, so the lines take the positions the links have after this step;
  // a draw that follows sees links and lines in agreement. Each position is entered twice, the
  // hook's included: 30 links and a hook give 62 points. The links' points are put at z = -1,
  // nearer the camera at z = -10 than the link sprites placed at z = 0.
  void Next() {
    engine->Frame(kFrame);
    for (RopeLine& r : lines) {
      std::vector<Vector3> points{r.hook->Position(), r.hook->Position()};
      for (Transform* t : r.links) {
        Vector3 p = t->Position();
        p.z = -1;
        points.push_back(p);
        points.push_back(p);
      }
      r.line->SetPositions(std::move(points));
    }
  }
};

// Returning the scene by value is fine for the pointers in its lines: the engine lives on the
// heap, so a move of the scene hands over its owner and leaves the engine's address as it was.
BusyScene MakeBusyScene() {
  BusyScene scene;
  EngineOptions options;
  options.dataDir = "/tmp/ropefall-bench-render";
  scene.engine = std::make_unique<Engine>(options);
  Engine* engine = scene.engine.get();
  SceneObject* cam = engine->CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->SetBackground(Color::FromHex("#1E2235"));
  auto* back = engine->CreateObject("Background")->AddComponent<SpriteRenderer>();
  back->GetTransform().SetPosition({0, 0, 5});
  back->SetSize({9, 16});
  back->SetGradient(true, Color::FromHex("#2B3150"));
  back->SetColor(Color::FromHex("#1E2235"));
  auto rope = std::make_shared<Material>(Color::FromHex("#C8A26B"));
  for (int r = 0; r < kRopes; ++r) {
    // Spreads the hooks evenly from edge to edge: r = 0 gives -4.2, r = 19 gives 4.2, with about
    // 0.44 between neighbours. Dividing by kRopes - 1 needs at least two ropes.
    float x = -4.2f + 8.4f * static_cast<float>(r) / (kRopes - 1);
    SceneObject* hook = engine->CreateObject("Hook");
    hook->GetTransform().SetPosition({x, 7, 0});
    hook->AddComponent<Body>()->SetType(BodyType::Static);
    auto* ring = hook->AddComponent<SpriteRenderer>();
    ring->SetShape(SpriteShape::Circle);
    ring->SetSize({0.3f, 0.3f});
    ring->SetColor(Color::FromHex("#D9DCE6"));
    ring->SetOutline(Color::FromHex("#5A6178"), 0.05f);
    // The chain starts at the hook's static body: link 0 is joined to it, and each later link to
    // the one before, because previous moves on at the end of the loop body.
    Body* previous = hook->GetComponent<Body>();
    std::vector<Transform*> links;
    for (int i = 0; i < kLinks; ++i) {
      SceneObject* link = engine->CreateObject("Link");
      // Every link starts 0.05 further to the side and 0.4 lower than the last, so link 29 is at x
      // + 1.45, y = -5. The lean is what makes the rope swing once it is released.
      link->GetTransform().SetPosition({x + 0.05f * static_cast<float>(i), 6.6f - 0.4f * static_cast<float>(i), 0});
      auto* body = link->AddComponent<Body>();
      body->SetMass(0.05f);
      link->AddComponent<CircleCollider>()->SetRadius(0.05f);
      link->AddComponent<DistanceJoint>()->SetConnectedBody(previous);
      auto* sprite = link->AddComponent<SpriteRenderer>();
      sprite->SetShape(SpriteShape::Capsule);
      sprite->SetSize({0.12f, 0.3f});
      sprite->SetColor(Color::FromHex("#A8834F"));
      previous = body;
      links.push_back(&link->GetTransform());
    }
    // A sprite with no body or joint, so it adds to the drawing and not to the physics. It is
    // placed 0.3 below the last link's starting position.
    auto* weight = engine->CreateObject("Weight")->AddComponent<SpriteRenderer>();
    weight->GetTransform().SetPosition(links.back()->Position() + Vector3(0, -0.3f, 0));
    weight->SetShape(SpriteShape::Circle);
    weight->SetSize({0.4f, 0.4f});
    // Ropes 0, 5, 10 and 15 get the first colour, the other sixteen the second.
    weight->SetColor(Color::FromHex(r % 5 == 0 ? "#FF7A45" : "#7A86A8"));
    auto* line = engine->CreateObject("Rope line")->AddComponent<LineRenderer>();
    // All twenty lines hold the same material object, so a change to it would show on every rope.
    line->SetSharedMaterial(rope);
    line->SetCornerVertices(90);
    line->SetCapVertices(90);
    line->SetStartWidth(0.06474467f);
    scene.lines.push_back({line, &hook->GetTransform(), links});
  }
  SceneObject* canvas = engine->CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Label(*engine, canvas, "LEVEL 12", {0.5f, 1}, {0, -60}, 44);
  Label(*engine, canvas, "1500", {1, 1}, {-80, -130}, 36);
  ButtonAt(*engine, canvas, "TAP TO START", {0, 160}, "#4C6FFF");
  ButtonAt(*engine, canvas, "SETTINGS", {0, 60}, "#2E3552");
  // Must come after the rope loop, since Next also fills the lines from scene.lines.
  for (int i = 0; i < 10; ++i) scene.Next();  // every component created and placed
  return scene;
}

// The divisor of the three drawing ratios. The list holds nothing but its clear colour and is
// built once, outside the timed loop.
void ClearAndPresent(benchmark::State& state) {
  auto backend = SdlBackend::Offscreen(540, 960);
  DrawList empty;
  empty.clearColor = Color::FromHex("#1E2235");
  for (auto _ : state) {
    backend->Render(empty);
    backend->Present();
  }
  // With kIsRate the library divides the count by the run's measured seconds: 200 iterations in 2
  // s show as 100.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Times only the drawing: the scene's own frame runs with the clock stopped.
template <class Scene>
void DrawWhilePlaying(benchmark::State& state, Scene& scene, Renderer& renderer) {
  // Keeps the engine's frame in scene.Next from drawing too, so each iteration draws once, in
  // DrawNow, inside the timed part.
  renderer.SetDrawEveryFrame(false);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Next();
    state.ResumeTiming();
    renderer.DrawNow();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Read once after the loop, so it is the count of the last frame drawn and not an average over
  // the run.
  state.counters["triangles"] = renderer.LastDrawList().TriangleCount();
}

// The level is declared before the renderer made for its engine, so the renderer is destroyed
// first, while the engine still exists. Loading the level, and reloading it when its solution
// wraps round, falls outside the timed part.
void RealLevelOffscreen(benchmark::State& state) {
  PlayedLevel level;
  auto renderer = Renderer::Offscreen(level.GetEngine());
  DrawWhilePlaying(state, level, *renderer);
}

void RopeLevelOffscreen(benchmark::State& state) {
  BusyScene scene = MakeBusyScene();
  auto renderer = Renderer::Offscreen(*scene.engine);
  DrawWhilePlaying(state, scene, *renderer);
}

// Same scene and same loop as RopeLevelOffscreen, so the difference between the two is what the
// pixels cost.
void RopeLevelBuildOnly(benchmark::State& state) {
  BusyScene scene = MakeBusyScene();
  auto renderer = Renderer::None(*scene.engine);
  DrawWhilePlaying(state, scene, *renderer);
}

// A screenshot of the level: its pixels written as a PNG file, against the same bytes
// written as they are, the same safe way (a new file that replaces the old one).
Bitmap LevelPixels() {
  PlayedLevel level;
  // A new PlayedLevel stands at frame 30, so 60 more reach frame 90, short of the restart at 150.
  // The renderer is made only afterwards, as just this one frame has to be drawn.
  for (int i = 0; i < 60; ++i) level.Next();
  auto renderer = Renderer::Offscreen(level.GetEngine());
  renderer->DrawNow();
  Bitmap pixels;
  std::string error;
  if (!renderer->Backend().ReadPixels(pixels, error)) std::fprintf(stderr, "%s\n", error.c_str());
  return pixels;
}

// The pixels are drawn before the loop, so only the encoding and the writing are timed, over the
// same picture and the same path each time.
void ScreenshotPng(benchmark::State& state) {
  Bitmap pixels = LevelPixels();
  std::string error;
  for (auto _ : state) {
    if (!WritePng("/tmp/ropefall-bench-render-shot.png", pixels, error)) state.SkipWithError(error.c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("/tmp/ropefall-bench-render-shot.png"));
}

void RawPixelsWrite(benchmark::State& state) {
  Bitmap pixels = LevelPixels();
  for (auto _ : state) FileSystem::WriteAtomic("/tmp/ropefall-bench-render-shot.raw", pixels.rgba);
}

// Reported times are in each benchmark's own unit and PrintRatio divides them as they are, so both
// sides of a ratio must be registered with the same unit.
BENCHMARK(ClearAndPresent)->Unit(benchmark::kMillisecond);
BENCHMARK(RealLevelOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(RopeLevelOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(RopeLevelBuildOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenshotPng)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPixelsWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return rf::RunWithRatios(argc, argv, [](const rf::RatioReporter& reporter) {
    // The names must match the registered functions exactly. A ratio with a side that did not run,
    // for example because of a filter on the command line, is left out.
    reporter.PrintRatio("render_level_vs_clear_present", "RealLevelOffscreen", "ClearAndPresent");
    reporter.PrintRatio("rope_level_frame_vs_clear_present", "RopeLevelOffscreen", "ClearAndPresent");
    reporter.PrintRatio("rope_level_build_vs_clear_present", "RopeLevelBuildOnly", "ClearAndPresent");
    reporter.PrintRatio("screenshot_png_vs_raw_write", "ScreenshotPng", "RawPixelsWrite");
  });
}
