#pragma once
// The headless host: a game's frames on the fixed 1/60 s step that makes runs repeat
// exactly, each fed first with its frame's events of an input script; no window, no
// sound device, no waiting.
//
//   EngineGame game(*engine);  // the app's engine as a hosted game (app/engine_game.h)
//   HeadlessHost host(game, InputScript::Load("solution.input"));
//   long ran = host.Run(600, [&](long) { return true; }, [&](long) { return !won; });
#include <functional>

#include "hosts/hosted_game.h"
#include "input/input_script.h"

namespace rf {

class HeadlessHost {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // The game must outlive the host.
  HeadlessHost(HostedGame& game, InputScript script);

  // Runs frames 1 to `frames`. For each: `before(frame)` (false: the run ends without
  // that frame), the script's events of the frame, the frame, then `after(frame)` (false:
  // the run ends after it). Returns the number of frames run.
  long Run(long frames, const std::function<bool(long)>& before, const std::function<bool(long)>& after);

 private:
  HostedGame& _game;
  InputScript _script;
};

}  // namespace rf
