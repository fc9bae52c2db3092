#pragma once
// Pans its object in the horizontal plane while the pointer is dragged, against the
// drag and at Speed world units per second whatever the drag's length; the height
// never changes.
#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class BasicCameraController : public Behaviour {
  RF_CLASS(BasicCameraController, Behaviour)

 public:
  float Speed = 1.0f;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // The pointer in screen fractions.
  Vector2 GetMousePos() const;

  Ref<Transform> _tr;
  Vector2 _previousPos{0, 0};
};

}  // namespace rf
