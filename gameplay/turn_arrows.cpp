/*
 * Once, on the first frame, a zero speed hides the arrows and a negative one mirrors them in x;
 * with no bar set they stay as laid out.
 */
#include "gameplay/turn_arrows.h"

#include <cmath>

#include "gameplay/rotate_object.h"
#include "kernel/class_builder.h"
#include "kernel/transform.h"

namespace rf {

RF_DEFINE_CLASS(TurnArrows, "TurnArrows") { d.Field("_turning", &TurnArrows::_turning); }

void TurnArrows::OnFirstFrame() {
  RotateObject* bar = _turning.Get();
  if (!bar) return;
  GetObject().SetActive(bar->RotateSpeed() != 0);
  if (bar->RotateSpeed() < 0) {
    Transform& t = GetTransform();
    const Vector3 s = t.LocalScale();
    // Forcing the sign, rather than flipping it, leaves arrows already laid out mirrored as they
    // are.
    t.SetLocalScale({-std::abs(s.x), s.y, s.z});
  }
}

}  // namespace rf
