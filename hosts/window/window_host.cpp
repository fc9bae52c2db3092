/*
 * Turns SDL's events into one pointer and a set of held keys for the game, and runs its frames.
 * RunFrame takes the pending events, applies the screen settings the game asks for, waits for the
 * beat and runs a frame; Step does the same without the wait, on its caller's delta. The mouse and
 * the first finger share the pointer through _mouseHeld and _finger, and ReleaseAll ends these
 * holds when the window loses focus or is hidden. The game holds the drawing backend, so it must
 * give it up before the window goes.
 */
#include "hosts/window/window_host.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <thread>

#include <SDL.h>

#include "audio/sdl_mixer_output.h"
#include "base/log.h"
#include "device/browser.h"
#include "device/haptics.h"
#include "render/sdl_backend.h"

namespace rf {
namespace {

// SDL counts subsystem starts, so a successful init is matched by a quit with the same mask.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// "Left Shift" becomes "left-shift". A key SDL has no name for gives an empty string, which Handle
// drops. The unsigned char cast keeps std::tolower defined for bytes above 127.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// SDL falls back to an invisible driver when it finds no screen; a window there would
// run unseen. Those drivers count only when asked for by name (as tests do).
bool RealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return asked && name == asked;
}

}  // namespace

NoDisplayError::NoDisplayError(const std::string& detail)
    : std::runtime_error("No display to open a window on (" + detail + "); run with --headless to play without one.") {}

WindowHost::WindowHost(HostedGame& game, WindowOptions options) : _game(game), _options(std::move(options)) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Keeps SDL from making touch events out of the mouse, which would compete with it for the
  // pointer.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) throw NoDisplayError(SDL_GetError());
  if (SDL_GetNumVideoDisplays() < 1 || !RealDisplay()) {
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError("no screen found");
  }
  _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, _options.width), std::max(1, _options.height),
                             SDL_WINDOW_RESIZABLE | (_options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (!_window) {
    // Copied first, since the quit below may change the text SDL holds.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(kSubsystems);
    throw NoDisplayError(why);
  }
  try {
    auto backend = SdlBackend::ForWindow(_window, _options.vsync);
    _backend = backend.get();
    _game.DrawInto(std::move(backend));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the window and SDL are let go by hand
    // here.
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(kSubsystems);
    throw;
  }
  Browser::SetOpener(&Browser::OpenWithSystem);
  Haptics::SetDevice(Haptics::MakeSdlDevice());
  if (_options.openSound) _game.OpenSound(&SdlMixerOutput::Open);
  ApplyScreenSettings();
}

WindowHost::~WindowHost() {
  _game.CloseSound();
  Haptics::SetDevice(nullptr);
  Browser::SetOpener(nullptr);
  // The backend draws into the window, so it has to be gone before the window is destroyed.
  _game.DrawInto(nullptr);
  SDL_EnableScreenSaver();
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(kSubsystems);
}

// A 540-point-wide window with 1080 pixels of output turns x = 270 into pixel 540, which the
// letterbox then maps to the design area. The max calls avoid dividing by a zero size.
Vector2 WindowHost::ToDesign(Vector2 windowPoint) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(_window, &ww, &wh);
  Vector2 output = _backend->OutputSize();
  // Window coordinates are points; on a high-DPI screen the output has more pixels.
  Vector2 pixel(windowPoint.x * output.x / static_cast<float>(std::max(ww, 1)),
                windowPoint.y * output.y / static_cast<float>(std::max(wh, 1)));
  return _backend->Fit(_game.DesignSize()).ToDesign(pixel);
}

void WindowHost::ApplyScreenSettings() {
  const HostScreen s = _game.Screen();
  // _appliedRate is -2 until the first pass, which makes that pass set the screen saver even when
  // keepAwake is false. This check has to come before the one below overwrites the rate.
  if (s.keepAwake != _keepAwake || _appliedRate == -2) {
    _keepAwake = s.keepAwake;
    if (_keepAwake) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
  if (s.targetFrameRate != _appliedRate) {
    _appliedRate = s.targetFrameRate;
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(_window);
    // An unknown refresh rate becomes 0, and the pacer then falls back to 60 unless the game sets
    // a target.
    int refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    _pacer.Configure(s.targetFrameRate, _backend->Vsync(), refresh);
  }
}

void WindowHost::ReleaseAll() {
  Input& input = _game.GetInput();
  // Released where the pointer was last seen, as no position is passed in; without a hold the game
  // gets no release.
  if (_mouseHeld || _finger >= 0) input.Release(_lastPointer);
  _mouseHeld = false;
  _finger = -1;
  for (const std::string& key : _keysHeld) input.KeyUp(key);
  _keysHeld.clear();
}

void WindowHost::Handle(const SDL_Event& e) {
  Input& input = _game.GetInput();
  switch (e.type) {
    case SDL_QUIT: _quit = true; break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) _quit = true;
      // Nothing stays held while the window is away, or the game would see a drag never end.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        _game.SetFocused(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      // A hidden window (a browser tab in the background) lets go of the pointer too.
      if (e.window.event == SDL_WINDOWEVENT_HIDDEN) ReleaseAll();
      break;
    case SDL_AUDIODEVICEREMOVED:
      // An unplugged headset: carry on through the default device, or silent.
      if (!e.adevice.iscapture) _game.ReopenSound();
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE) {
        _quit = true;
        break;
      }
      // Repeats from a key held down would otherwise count as new presses.
      if (!e.key.repeat) {
        std::string name = KeyName(e.key.keysym.sym);
        if (name.empty()) break;
        _keysHeld.insert(name);
        input.KeyDown(name);
      }
      break;
    case SDL_KEYUP: {
      std::string name = KeyName(e.key.keysym.sym);
      // Only a key fed as down is fed as up, so a key let go after ReleaseAll gives no second
      // release.
      if (name.empty() || !_keysHeld.erase(name)) break;
      input.KeyUp(name);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // SDL marks mouse events it makes from a touch with SDL_TOUCH_MOUSEID; the finger cases
      // handle the touch itself. A finger already down keeps the pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || _finger >= 0) break;
      _mouseHeld = true;
      _lastPointer = ToDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      input.Press(_lastPointer);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || _finger >= 0) break;
      _lastPointer = ToDesign({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      input.Move(_lastPointer);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseHeld) break;
      _mouseHeld = false;
      _lastPointer = ToDesign({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      input.Release(_lastPointer);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(_window, &ww, &wh);
      // SDL gives touches as fractions of the window: 0.5 across a 540-point window is point 270.
      Vector2 at = ToDesign({e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)});
      auto id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (_finger >= 0 || _mouseHeld) break;  // only the first finger is the pointer
        _finger = id;
        _lastPointer = at;
        input.Press(at);
      } else if (id == _finger) {
        _lastPointer = at;
        if (e.type == SDL_FINGERMOTION) {
          input.Move(at);
        } else {
          _finger = -1;
          input.Release(at);
        }
      }
      break;
    }
    default: break;
  }
}

void WindowHost::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

bool WindowHost::RunFrame() {
  PumpEvents();
  if (_quit) return false;
  ApplyScreenSettings();
  auto wait = _pacer.WaitBefore(FramePacer::Clock::now());
  if (wait > FramePacer::Clock::duration::zero()) std::this_thread::sleep_for(wait);
  // The clock is read again after the sleep, so the delta covers the time waited.
  float delta = _pacer.BeginFrame(FramePacer::Clock::now());
  _game.Frame(delta);
  return !_quit;
}

void WindowHost::ShowError(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window) != 0)
    std::cerr << title << ": " << text << "\n";
  _pacer.BeginFrame(FramePacer::Clock::now());  // the time the box was open is not game time
}

void WindowHost::LetGo() { ReleaseAll(); }

// A quit among the events does not stop this frame; the caller can ask QuitRequested.
void WindowHost::Step(float delta) {
  PumpEvents();
  ApplyScreenSettings();
  _game.Frame(delta);
}

Vector2 WindowHost::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(_window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowHost::Resize(int width, int height) { SDL_SetWindowSize(_window, std::max(1, width), std::max(1, height)); }

int WindowHost::Run() {
  while (RunFrame()) {
  }
  return 0;
}

}  // namespace rf
