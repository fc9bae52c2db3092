/*
 * Runs the game inside a web page, in Emscripten builds only. The browser calls back once per
 * display frame; each call checks for a pause, follows the page's size, asks the page's gate
 * whether to step, and then advances the window. Sound output opens only after the player's first
 * input, while the sounds themselves are made in short tasks queued between frames. The page talks
 * to the host through optional hooks on Module, each with a fallback when absent.
 */
#include "hosts/browser/web_host.h"

#ifdef __EMSCRIPTEN__
#include <chrono>

#include <emscripten.h>

#include "audio/sdl_mixer_output.h"
#include "base/file_system.h"
#include "device/haptics.h"
#include "hosts/browser/web_vibration.h"
#include "input/input.h"

namespace rf {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
// Sound making in one task between frames: well inside a 60 Hz frame on a phone.
constexpr auto kSoundBudget = std::chrono::milliseconds(4);

// clang-format off
EM_JS(int, canvas_width, (), { return Module.ropefallCanvasSize ? Module.ropefallCanvasSize[0] | 0 : window.innerWidth | 0; });
EM_JS(int, canvas_height, (), { return Module.ropefallCanvasSize ? Module.ropefallCanvasSize[1] | 0 : window.innerHeight | 0; });
EM_JS(int, page_paused, (), { return Module.ropefallPaused ? 1 : 0; });
// The answer 0 skips the frame, 2 steps by the fixed 1/60 s, and other values step by real time,
// as happens when the page sets no gate.
EM_JS(int, frame_gate, (), { return Module.ropefallGate ? Module.ropefallGate() : 1; });
EM_JS(void, first_frame, (), { if (Module.ropefallFirstFrame) Module.ropefallFirstFrame(); });
EM_JS(void, sounds_made, (int count, int frames, double milliseconds), {
  Module.ropefallSoundsMade = { count: count, frames: frames, milliseconds: milliseconds };
});
EM_JS(void, scene_loaded, (int index, const char* path), {
  if (Module.ropefallSceneLoaded) Module.ropefallSceneLoaded(index, UTF8ToString(path));
});
EM_JS(void, persist, (), { if (Module.ropefallPersist) Module.ropefallPersist(); });
// Within the touch's grace, the context the device just made may start at once.
EM_JS(void, resume_sound, (), {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (context && context.state === "suspended" && !Module.ropefallPaused) context.resume().catch(function() {});
});
// A boolean set by the page overrides the browser's media query; other types are ignored.
EM_JS(int, device_reduced_motion, (), {
  if (typeof Module.ropefallReducedMotion === 'boolean') return Module.ropefallReducedMotion ? 1 : 0;
  return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
// clang-format on

WindowOptions PageWindow() {
  WindowOptions options;
  options.width = canvas_width();
  options.height = canvas_height();
  options.highDpi = false;  // the page's pixel ratio is in the size it asks for
  // Browsers hold audio back until the user acts, so the output opens later, from an input.
  options.openSound = false;
  return options;
}

}  // namespace

WebHost::WebHost(HostedGame& game, PageGame& page) : _game(game), _page(page), _window(game, PageWindow()) {
  _page.OnSceneLoaded([](int index, const std::string& path) { scene_loaded(index, path.c_str()); });
  // Each file write reported by the file system prompts the page's persist hook.
  FileSystem::SetWriteListener([](const std::string&) { persist(); });
  const bool vibrates = WebVibration::Available();
  Haptics::SetSupported(vibrates);
  Haptics::SetDevice(vibrates ? std::make_shared<WebVibration>() : nullptr);
  _page.SetDeviceReducedMotion(device_reduced_motion() != 0);
}

// The loop and the listener are global and would outlive the host; the loop holds a raw pointer to
// it, so it is cancelled first.
WebHost::~WebHost() {
  emscripten_cancel_main_loop();
  FileSystem::SetWriteListener(nullptr);
  Haptics::SetDevice(nullptr);
}

// A rate of 0 follows the browser's animation frames, and the last 0 makes this call return
// instead of unwinding the stack. The host must therefore live on after it.
void WebHost::Start() { emscripten_set_main_loop_arg(&WebHost::Tick, this, 0, 0); }

void WebHost::Tick(void* self) { static_cast<WebHost*>(self)->RunFrame(); }

// Makes one slice of sounds. The flag is cleared first, so a later frame can queue the next slice
// while sounds remain; when none do, the totals go to the page once.
void WebHost::MakeSounds(void* self) {
  auto& host = *static_cast<WebHost*>(self);
  host._soundsQueued = false;
  if (host._page.MakeSounds(kSoundBudget)) return;
  const std::chrono::duration<double, std::milli> took = FramePacer::Clock::now() - host._soundsBegun;
  // The clock starts in frame 1, so that frame is left out: finishing after frame 31 reports 30.
  sounds_made(static_cast<int>(host._page.SoundsMade()), static_cast<int>(host._frames - 1), took.count());
}

void WebHost::OpenSound() {
  _soundOpen = true;
  _game.OpenSound(&SdlMixerOutput::Open);
  resume_sound();
}

void WebHost::FollowPageSize() {
  Vector2 size = _window.Size();
  int w = canvas_width(), h = canvas_height();
  // A page without a size, such as a collapsed one, keeps the last good size, and an unchanged
  // size causes no resize.
  if (w > 0 && h > 0 && (static_cast<int>(size.x) != w || static_cast<int>(size.y) != h)) _window.Resize(w, h);
}

bool WebHost::Paused() {
  const bool paused = page_paused() != 0;
  // Only a change goes further, so focus and held input are handled once per switch, not every
  // frame.
  if (paused == _paused) return paused;
  _paused = paused;
  if (paused) _window.LetGo();  // a finger held when the page went away never lifts here
  _game.SetFocused(!paused);
  return paused;
}

void WebHost::RunFrame() {
  if (Paused()) {
    _pacer.BeginFrame(FramePacer::Clock::now());  // the time away is not game time
    return;
  }
  FollowPageSize();
  _page.SetDeviceReducedMotion(device_reduced_motion() != 0);  // it may change while playing
  int gate = frame_gate();
  // Returning before the pacer is called leaves the skipped time to count toward the next real
  // delta.
  if (gate == 0) return;
  float realDelta = _pacer.BeginFrame(FramePacer::Clock::now());
  _window.Step(gate == 2 ? kFixedStep : realDelta);
  const Input& input = _game.GetInput();
  // Checked after the step, when this frame's input is known; the flag makes it a single attempt.
  if (!_soundOpen && (input.PointerReleased() || input.AnyKeyHeld())) OpenSound();
  if (++_frames == 1) {
    first_frame();
    _soundsBegun = FramePacer::Clock::now();
  } else if (_page.SoundsLeft() && !_soundsQueued) {
    _soundsQueued = true;
    emscripten_async_call(&WebHost::MakeSounds, this, 0);
  }
}

}  // namespace rf
#endif
