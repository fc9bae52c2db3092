#pragma once
// The scene's one player: others reach it through In fields and move it.
#include "core/single_mono.h"

namespace rf {

class PlayerSingle : public SingleMono {
  RF_CLASS(PlayerSingle, SingleMono)

 public:
  // One frame's step of its own object in that direction.
  void MoveRight();
  void MoveLeft();
  void MoveUp();
  void MoveDown();
};

}  // namespace rf
