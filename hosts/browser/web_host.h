#pragma once
// The browser host: the game in a page's canvas, one frame per animation frame.
//
//   WebHost& host = *new WebHost(game, page);  // lives as long as the page, as do both
//   host.Start();                              // returns at once; animation frames run the game
//
// The page sizes the canvas on the screen; its buffer takes the size in pixels the page
// asks for (Module.ropefallCanvasSize), so the page decides the pixel ratio. Touch and
// mouse work as in the window (the first finger is the pointer). The frame delta is the
// real time between animation frames, capped as in the window. Every file the game writes
// is handed to the page (Module.ropefallPersist) to be copied to the browser's storage.
// The sounds are made from their recipes after the first frame, a few milliseconds at a
// time between frames (tasks of their own, so no frame waits for them), and the sound
// device opens at the first touch or key: a page may not play before one, and opening it
// costs the start a long wait. Haptic pulses are the browser's vibration, where it has one.
//
// What the page may define on Module, all optional:
//   ropefallCanvasSize        [width, height] of the canvas's buffer in pixels (else the page's size)
//   ropefallPaused            true while the game should stand still and keep quiet (a hidden page)
//   ropefallReducedMotion     the device's prefers-reduced-motion (else asked of the page's media)
//   ropefallGate()            before each animation frame: 0 holds it, 1 runs it on real
//                             time, 2 runs it on the fixed 1/60 s step of headless runs
//                             (tests replay input scripts frame by frame this way)
//   ropefallFirstFrame()      once, after the first frame is drawn
// and it sets Module.ropefallSoundsMade ({count, frames, milliseconds}) once every sound is made.
//   ropefallSceneLoaded(i)    after each scene load, with its build index
//   ropefallPersist()         after each file write
#include "hosts/browser/page_game.h"
#include "hosts/hosted_game.h"
#include "hosts/window/frame_pacer.h"
#include "hosts/window/window_host.h"

namespace rf {

class WebHost {
 public:
  WebHost(HostedGame& game, PageGame& page);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Hands the frames to the browser's animation frame and returns.
  void Start();

 private:
  static void Tick(void* self);
  static void MakeSounds(void* self);
  // Once, at the first touch or key.
  void OpenSound();
  void RunFrame();
  void FollowPageSize();
  // Whether the page asks the game to stand still; a change pauses or resumes it.
  bool Paused();

  HostedGame& _game;
  PageGame& _page;
  WindowHost _window;
  FramePacer _pacer;
  long long _frames = 0;
  FramePacer::Clock::time_point _soundsBegun{};
  bool _paused = false;
  bool _soundOpen = false;
  bool _soundsQueued = false;  // a slice of sound making waits to run
};

}  // namespace rf
