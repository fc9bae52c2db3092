#pragma once
// A rope generated at the level's first frame, to its target weight or, without one, to
// the first weight the scene search finds.
#include "gameplay/rope.h"

namespace rf {

class DefaultRope : public Rope {
  RF_CLASS(DefaultRope, Rope)

 public:
  DefaultRope() = default;

 protected:
  void OnFirstFrame() override;
};

}  // namespace rf
