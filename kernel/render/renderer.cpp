/*
 * Draws the engine's scene through a backend, once per draw step or on request. The constructor
 * installs OnDrawStep as the engine's hook; it settles whether a frame is drawn and where a
 * screenshot goes, then calls Render. Render has Build fill the draw list, passes it to the
 * backend, saves a screenshot if asked and presents. Build works back to front, so the order of
 * its steps decides what covers what.
 */
#include "kernel/render/renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "kernel/camera.h"
#include "kernel/engine.h"
#include "kernel/render/drawable.h"
#include "kernel/ui/graphic.h"
#include "kernel/ui/ui_tree.h"
#include "render/sdl_backend.h"

namespace rf {

Renderer::Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : _engine(engine), _backend(std::move(backend)) {
  // A null backend is replaced, so the rest of the class uses _backend without checking it.
  if (!_backend) _backend = std::make_unique<NoneBackend>();
  _engine.SetDrawHook([this] { OnDrawStep(); });
}

// The hook holds this, so it must be removed while the engine still exists.
Renderer::~Renderer() { _engine.SetDrawHook(nullptr); }

std::unique_ptr<Renderer> Renderer::Offscreen(Engine& engine, int width, int height) {
  return std::make_unique<Renderer>(engine, SdlBackend::Offscreen(width, height));
}

std::unique_ptr<Renderer> Renderer::None(Engine& engine) {
  return std::make_unique<Renderer>(engine, std::make_unique<NoneBackend>());
}

// Three points fix an affine map: the images of the origin and of one unit along x and y. If the
// origin lands on (270, 480) and (1, 0) on (366, 480), the x column is (96, 0).
Affine2 Renderer::CameraToScreen(const Camera& camera) {
  Vector3 origin = camera.WorldToScreen({0, 0, 0});
  Vector3 ex = camera.WorldToScreen({1, 0, 0}) - origin;
  Vector3 ey = camera.WorldToScreen({0, 1, 0}) - origin;
  Affine2 m(1.0f);
  m[0] = {ex.x, ex.y, 0};
  m[1] = {ey.x, ey.y, 0};
  m[2] = {origin.x, origin.y, 1};
  return m;
}

void Renderer::Build(DrawList& list) {
  list.Clear();
  list.size = _engine.ScreenSize();
  Camera* camera = _engine.MainCamera();
  list.clearColor = camera ? camera->Background() : Color{0, 0, 0, 1};
  // Soft edges shrink as the pixel scale grows: scale 2 gives 0.5 design pixels. The lower limit
  // prevents a division by zero.
  float feather = 1.0f / std::max(_backend->PixelScale(list.size), 1e-3f);
  Affine2 worldToScreen = camera ? CameraToScreen(*camera) : Affine2(1.0f);

  if (camera) {
    struct Entry {
      Drawable* drawable;
      int queue, order;
      float depth;
    };
    std::vector<Entry> entries;
    for (Drawable* d : _engine.FindActive<Drawable>()) {
      // Sort keys are taken once per renderer, as the default SortDepth computes full bounds and
      // would be costly inside the comparison.
      if (d->IsActiveAndEnabled()) entries.push_back({d, d->RenderQueue(), d->SortingOrder(), d->SortDepth()});
    }
    // A stable sort keeps renderers with equal keys in the order they were found, so overlapping
    // ones do not swap places through sorting.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      if (a.queue != b.queue) return a.queue < b.queue;
      if (a.order != b.order) return a.order < b.order;
      return a.depth > b.depth;
    });
    DrawContext ctx{list, worldToScreen, feather};
    for (const Entry& e : entries) e.drawable->Draw(ctx);
  }
  std::vector<PlacedGraphic> placed;
  for (Canvas* canvas : CanvasesBackToFront(_engine)) {
    placed.clear();
    CollectGraphics(*canvas, placed);
    for (const PlacedGraphic& p : placed) p.graphic->Draw(list, p.toScreen, p.rect, feather);
  }
  _overlay.Append(_engine, list, worldToScreen, camera != nullptr, _drawMs, _backend->Describe());
}

void Renderer::Render(const std::string& shot) {
  auto start = std::chrono::steady_clock::now();
  try {
    Build(_list);
    _backend->Render(_list);
  } catch (const std::exception& e) {
    // Logged only the first time, since a lasting failure would otherwise fill the log every
    // frame.
    if (!_reportedDrawFailure) Log::Error(std::string("Drawing the frame failed: ") + e.what());
    _reportedDrawFailure = true;
  }
  if (!shot.empty()) {
    Bitmap pixels;
    std::string error;
    // Pixels are read before Present, because SDL does not keep the back buffer's contents after
    // it. WritePng runs only if the read succeeded, so error describes the step that failed.
    _lastShotOk = _backend->ReadPixels(pixels, error) && WritePng(shot, pixels, error);
    if (!_lastShotOk) Log::Error(fmt::format("The screenshot {} cannot be saved: {}.", shot, error));
  }
  _backend->Present();
  ++_framesDrawn;
  // Includes saving the screenshot and presenting. Build ran before this is set, so the overlay
  // shows it from the next drawing on.
  _drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::OnDrawStep() {
  if (_engine.GetInput().KeyPressed("f1")) _overlay.Toggle();
  std::string shot = std::move(_pendingShot);
  // A moved-from string has no guaranteed content; clearing it ensures the request is served once.
  _pendingShot.clear();
  // A path given to RequestScreenshot wins over one asked of the engine.
  if (std::string asked = _engine.TakeScreenshotRequest(); !asked.empty() && shot.empty()) shot = asked;
  if (_everyFrame || !shot.empty()) Render(shot);
}

void Renderer::DrawNow() { Render({}); }

bool Renderer::SaveScreenshot(const std::string& path) {
  Render(path);
  return _lastShotOk;
}

}  // namespace rf
