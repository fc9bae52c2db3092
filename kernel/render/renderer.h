#pragma once
// The drawing of an engine's scene. A Renderer sets itself as the engine's draw hook,
// so every Engine::Frame draws: the main camera's background, the world's renderers
// (sprites, lines, trails, particles) sorted by render queue, sorting order and depth,
// then the interface canvases, then the debug overlay (F1 shows and hides it).
//
// For the program:
//
//   Engine engine(options);
//   auto renderer = Renderer::Offscreen(engine);      // SDL2 offscreen surface, 540x960
//   renderer->SetDrawEveryFrame(false);               // headless: draw only what is asked
//   renderer->RequestScreenshot("shots/frame-120.png");  // before the frame to capture
//   engine.Frame(1.0f / 60);                          // draws that frame and writes the PNG
//
//   Renderer::None(engine)   builds the draw lists and draws nothing (tests)
//   EngineGame               (app/engine_game.h) makes one for the window a host lends
//
// Destroy a renderer before its engine. A failed screenshot is logged as an error and
// reported by LastScreenshotOk(); it never stops the frame.
#include <chrono>
#include <memory>
#include <string>

#include "kernel/render/debug_overlay.h"
#include "render/draw_list.h"
#include "render/render_backend.h"

namespace rf {

class Engine;
class Camera;

class Renderer {
 public:
  Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // An SDL2 offscreen surface of that size (no display needed). Throws
  // std::runtime_error when SDL cannot make it.
  static std::unique_ptr<Renderer> Offscreen(Engine& engine, int width = 540, int height = 960);
  static std::unique_ptr<Renderer> None(Engine& engine);

  // Off: frames draw only when a screenshot is requested (the scene still runs).
  void SetDrawEveryFrame(bool on) { _everyFrame = on; }
  bool DrawsEveryFrame() const { return _everyFrame; }
  // The next frame's drawing step is drawn and written to this PNG file.
  void RequestScreenshot(std::string path) { _pendingShot = std::move(path); }
  // Draws the scene as it stands now, outside a frame, and writes it.
  bool SaveScreenshot(const std::string& path);
  bool LastScreenshotOk() const { return _lastShotOk; }

  // Builds the draw list of the scene as it stands and renders it.
  void DrawNow();
  // Only builds it (what DrawNow would render).
  void Build(DrawList& list);

  const DrawList& LastDrawList() const { return _list; }
  long long FramesDrawn() const { return _framesDrawn; }
  DebugOverlay& Overlay() { return _overlay; }
  RenderBackend& Backend() { return *_backend; }

  // World units to design pixels through a camera.
  static Affine2 CameraToScreen(const Camera& camera);

 private:
  void OnDrawStep();
  void Render(const std::string& shot);

  Engine& _engine;
  std::unique_ptr<RenderBackend> _backend;
  DrawList _list;
  DebugOverlay _overlay;
  bool _everyFrame = true;
  std::string _pendingShot;
  bool _lastShotOk = true;
  long long _framesDrawn = 0;
  double _drawMs = 0;
  bool _reportedDrawFailure = false;
};

}  // namespace rf
