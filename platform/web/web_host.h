#pragma once
// The browser host: the game in a page's canvas, one engine frame per animation frame.
//
//   WebHost& host = *new WebHost(engine);  // lives as long as the page
//   host.Start();                          // returns at once; animation frames run the game
//
// The canvas fills the page and follows its resizes and turns, with the 9:16 design area
// letterboxed in it; touch and mouse work as in the window (the first finger is the
// pointer). The frame delta is the real time between animation frames, capped as in the
// window. Every file the game writes is handed to the page (Module.ropefallPersist) to be
// copied to the browser's storage.
//
// What the page may define on Module, all optional:
//   ropefallGate()            before each animation frame: 0 holds it, 1 runs it on real
//                             time, 2 runs it on the fixed 1/60 s step of headless runs
//                             (tests replay input scripts frame by frame this way)
//   ropefallSceneLoaded(i)    after each scene load, with its build index
//   ropefallPersist()         after each file write
#include "platform/window/frame_pacer.h"
#include "platform/window/window_host.h"

namespace rf {

class Engine;

class WebHost {
 public:
  explicit WebHost(Engine& engine);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // Hands the frames to the browser's animation frame and returns.
  void Start();

 private:
  static void Tick(void* self);
  void RunFrame();
  void FollowPageSize();

  Engine& _engine;
  WindowHost _window;
  FramePacer _pacer;
};

}  // namespace rf
