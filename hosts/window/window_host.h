#pragma once
// The desktop host: an SDL2 window that runs a game's frames until the player closes it
// or presses Escape.
//
//   EngineGame game(engine);          // the app's engine as a hosted game (app/engine_game.h)
//   try {
//     WindowHost host(game);          // opens the window and lends the game its drawing
//     return host.Run();              // frames until quit; 0
//   } catch (const NoDisplayError& e) {
//     std::cerr << e.what() << "\n";  // one line that points to --headless
//     return 1;
//   }
//
// The window is portrait, 540x960 by default, resizable and high-DPI aware; the game
// keeps seeing its design area (DesignSize), letterboxed in the window. Frames are paced
// to the game's target frame rate (Screen().targetFrameRate; vsync where available), the
// screen is kept awake while Screen().keepAwake is set, and the host installs the
// system's browser and SDL rumble for Browser and Haptics while it lives, and opens the
// sound device (losing focus pauses the music; no device, and the game plays silent).
// The game must outlive the host.
//
// Input: the mouse's left button and the first finger on a touch screen are the primary
// pointer, in design-area pixels with the origin at the bottom left. Keys are fed by
// SDL's key name in lower case, spaces as "-" ("a", "space", "f1", "left-shift").
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "base/math_types.h"
#include "hosts/hosted_game.h"
#include "hosts/window/frame_pacer.h"

union SDL_Event;
struct SDL_Window;

namespace rf {

class SdlBackend;

// Thrown when no window can be opened because there is no display.
class NoDisplayError : public std::runtime_error {
 public:
  explicit NoDisplayError(const std::string& detail);
};

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Ropefall";
  bool vsync = true;
  // Points are pixels when off: a browser page sizes its canvas's buffer itself.
  bool highDpi = true;
  // Off: the host opens the sound device itself later (a page, at the first touch).
  bool openSound = true;
};

class WindowHost {
 public:
  // Throws NoDisplayError without a display, std::runtime_error on other SDL failures.
  explicit WindowHost(HostedGame& game, WindowOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // Runs frames until quit; returns the exit status.
  int Run();
  // One pass: the pending events, one frame (drawn and presented), then the wait for the
  // next. False once quit is asked.
  bool RunFrame();
  // One pass for a host that keeps the beat itself (a browser's animation frame): the
  // pending events, then one frame of `delta` seconds, with no waiting. Quitting
  // is that host's business.
  void Step(float delta);
  // The window's size in points, and a new one (a browser page that was resized or turned).
  Vector2 Size() const;
  void Resize(int width, int height);
  void RequestQuit() { _quit = true; }
  // Releases the pointer and every key held, as when the window loses focus.
  void LetGo();
  // A message box over the window; returns when the player closes it.
  void ShowError(const std::string& title, const std::string& text);
  bool QuitRequested() const { return _quit; }

  // A point in window coordinates to design-area pixels, through the letterbox.
  Vector2 ToDesign(Vector2 windowPoint) const;

 private:
  void PumpEvents();
  void Handle(const SDL_Event& event);
  void ApplyScreenSettings();
  void ReleaseAll();

  HostedGame& _game;
  WindowOptions _options;
  SDL_Window* _window = nullptr;
  SdlBackend* _backend = nullptr;  // lent to the game until the host goes
  FramePacer _pacer;
  bool _quit = false;
  bool _keepAwake = false;
  int _appliedRate = -2;
  long long _finger = -1;  // the touch that is the primary pointer
  bool _mouseHeld = false;
  Vector2 _lastPointer{0, 0};
  std::set<std::string> _keysHeld;
};

}  // namespace rf
