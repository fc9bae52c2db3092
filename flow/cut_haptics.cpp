/*
 * Answers a rope cut with a small haptic, at most one per frame.
 */
#include "flow/cut_haptics.h"

#include "flow/haptic_handler.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(CutHaptics, "CutHaptics") { d.Sub("OnRopeCut", &CutHaptics::OnRopeCut); }

void CutHaptics::OnRopeCut(RopeCut /*signal*/) {
  const long long frame = GetEngine().GetTime().FrameCount();
  if (frame == _pulsedAt) return;
  // The frame is marked only when SmallHaptic returns true; otherwise a later cut in it tries
  // again.
  if (HapticHandler::SmallHaptic(GetEngine().Prefs())) _pulsedAt = frame;
}

}  // namespace rf
