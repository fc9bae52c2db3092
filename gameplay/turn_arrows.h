#pragma once
// Arrows that show which way a turning bar turns: laid out counter-clockwise, they are
// mirrored for a bar that turns clockwise. They ride on the bar.
#include "kernel/behaviour.h"

namespace rf {

class RotateObject;

class TurnArrows : public Behaviour {
  RF_CLASS(TurnArrows, Behaviour)

 public:
  TurnArrows() = default;

 protected:
  void OnFirstFrame() override;

 private:
  Ref<RotateObject> _turning;
};

}  // namespace rf
