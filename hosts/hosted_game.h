#pragma once
// What a host runs: a frame per call, fed with the pointer and keys, drawn into the
// backend the host lends, with the sound device the host opens. The app wires its engine
// to this (app/engine_game.h); no host knows the engine.
#include <memory>

#include "audio/audio_output.h"
#include "base/math_types.h"
#include "input/input.h"
#include "render/render_backend.h"

namespace rf {

// What the game asks of the screen now; the host applies it.
struct HostScreen {
  int targetFrameRate = -1;  // <= 0: no rate of its own
  bool keepAwake = false;
};

class HostedGame {
 public:
  virtual ~HostedGame() = default;

  // One frame of `delta` seconds, drawn into the lent backend when there is one.
  virtual void Frame(float delta) = 0;
  // Where the host feeds the pointer (design-area pixels) and keys.
  virtual Input& GetInput() = 0;
  // The design area in pixels, which the host letterboxes into its output.
  virtual Vector2 DesignSize() const = 0;
  virtual HostScreen Screen() const = 0;
  // From now on frames draw into `backend`; none: drawing stops and the lent backend is
  // gone when this returns (a host calls it before its window goes).
  virtual void DrawInto(std::unique_ptr<RenderBackend> backend) = 0;

  // The sound device: opened through `open` (no device: the game plays silent), closed,
  // opened again after the device went away; without focus the music pauses.
  virtual void OpenSound(AudioOutputFactory open) = 0;
  virtual void CloseSound() = 0;
  virtual void ReopenSound() = 0;
  virtual void SetFocused(bool focused) = 0;
};

}  // namespace rf
