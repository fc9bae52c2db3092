/*
 * Runs the engine in a web page, one frame per browser animation frame. The constructor opens a
 * window of the page's size and forwards scene loads and file writes to the page. Start()
 * registers Tick(), which leads to RunFrame().
 */
#include "platform/web/web_host.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/engine.h"
#include "base/file_system.h"

namespace rf {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

// clang-format off
EM_JS(int, page_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_height, (), { return window.innerHeight | 0; });
EM_JS(int, frame_gate, (), { return Module.ropefallGate ? Module.ropefallGate() : 1; });
EM_JS(void, scene_loaded, (int index), { if (Module.ropefallSceneLoaded) Module.ropefallSceneLoaded(index); });
EM_JS(void, persist, (), { if (Module.ropefallPersist) Module.ropefallPersist(); });
// clang-format on

WindowOptions PageWindow() {
  WindowOptions options;
  options.width = page_width();
  options.height = page_height();
  return options;
}

}  // namespace

WebHost::WebHost(Engine& engine) : _engine(engine), _window(engine, PageWindow()) {
  _engine.OnSceneLoaded([](int index, const std::string&) { scene_loaded(index); });
  FileSystem::SetWriteListener([](const std::string&) { persist(); });
}

WebHost::~WebHost() {
  emscripten_cancel_main_loop();
  FileSystem::SetWriteListener(nullptr);
}

// The first 0 picks the browser's animation frames, the second makes the call return to its
// caller. The loop keeps the raw `this`, so the host must outlive it.
void WebHost::Start() { emscripten_set_main_loop_arg(&WebHost::Tick, this, 0, 0); }

void WebHost::Tick(void* self) { static_cast<WebHost*>(self)->RunFrame(); }

void WebHost::FollowPageSize() {
  Vector2 size = _window.Size();
  int w = page_width(), h = page_height();
  if (w > 0 && h > 0 && (static_cast<int>(size.x) != w || static_cast<int>(size.y) != h)) _window.Resize(w, h);
}

void WebHost::RunFrame() {
  FollowPageSize();
  int gate = frame_gate();
  if (gate == 0) return;
  // Called on fixed steps too, so a return to real time does not count them again.
  float realDelta = _pacer.BeginFrame(FramePacer::Clock::now());
  _window.Step(gate == 2 ? kFixedStep : realDelta);
}

}  // namespace rf
#endif
