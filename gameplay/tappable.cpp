/*
 * Registers the tap radius and hit-tests a world point against a circle, comparing squared lengths
 * to avoid a root; a point exactly on the edge counts.
 */
#include "gameplay/tappable.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(Tappable, "Tappable") { d.Field("_tapRadius", &Tappable::_tapRadius); }

bool Tappable::HitTest(Vector2 world) const {
  const Vector3 at = GetTransform().Position();
  const float dx = world.x - at.x;
  const float dy = world.y - at.y;
  return dx * dx + dy * dy <= _tapRadius * _tapRadius;
}

}  // namespace rf
