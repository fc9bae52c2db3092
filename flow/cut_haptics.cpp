#include "flow/cut_haptics.h"

#include "flow/haptic_handler.h"
#include "platform/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(CutHaptics, "CutHaptics") { d.Sub("OnRopeCut", &CutHaptics::OnRopeCut); }

void CutHaptics::OnRopeCut(RopeCut /*signal*/) { HapticHandler::SmallHaptic(GetEngine().Prefs()); }

}  // namespace rf
