/*
 * Runs a game on a fixed step, feeding each frame its scripted events just before it.
 */
#include "hosts/headless/headless_host.h"

#include <utility>

namespace rf {

HeadlessHost::HeadlessHost(HostedGame& game, InputScript script) : _game(game), _script(std::move(script)) {}

long HeadlessHost::Run(long frames, const std::function<bool(long)>& before, const std::function<bool(long)>& after) {
  long ran = 0;
  for (long frame = 1; frame <= frames; ++frame) {
    if (!before(frame)) break;
    _script.Feed(frame, _game.GetInput());
    _game.Frame(kFrame);
    // Set before `after`, so the frame that ends the run counts.
    ran = frame;
    if (!after(frame)) break;
  }
  return ran;
}

}  // namespace rf
