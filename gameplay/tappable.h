#pragma once
// A prop that answers a tap: a press and release that stays within a few pixels of where
// it began. The blade hands such a tap to the prop under the finger instead of cutting
// there; a press on a prop that moves on becomes an ordinary swipe.
#include "base/math_types.h"
#include "kernel/behaviour.h"

namespace rf {

class Tappable : public Behaviour {
  RF_CLASS(Tappable, Behaviour)

 public:
  // How far the finger may wander, in design-area pixels, and still tap.
  static constexpr float kTapSlop = 14.0f;

  // The finger at this world point is over the prop.
  virtual bool HitTest(Vector2 world) const;
  virtual void OnTap() = 0;

 protected:
  Tappable() = default;
  float _tapRadius = 0.6f;  // world units around the object's position
};

}  // namespace rf
