#pragma once
// Finds the leading commands of a draw list that stay the same from frame to frame (the
// background, fixed scenery), so that a backend can keep them drawn in a picture of their
// own and lay the picture down instead of drawing them again. The picture is made once
// the leading commands have held still for two drawn frames, and given up as soon as one
// of them changes.
#include <cstdint>
#include <vector>

#include "render/draw_list.h"

namespace rf {

class StaticPrefix {
 public:
  struct Plan {
    int reuse = 0;        // leading commands to take from the picture (0: no picture)
    bool redraw = false;  // draw those commands into the picture first
  };

  // Once per drawn frame. `outputKey` stands for everything else that shapes the
  // picture (output size, letterbox): a change of it starts again.
  Plan Next(const DrawList& list, uint64_t outputKey);
  // The picture was lost (the backend could not keep it).
  void Forget() { _kept = 0; }

  static uint64_t HashOf(const DrawList& list, const DrawCommand& command);

 private:
  std::vector<uint64_t> _last;  // hashes of the leading commands of the frame before
  uint64_t _outputKey = 0;
  int _lastStable = 0;
  int _kept = 0;  // leading commands the picture shows
};

}  // namespace rf
