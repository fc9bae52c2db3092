/*
 * Registers both handlers by member pointer, which dispatches virtually to a subclass's override.
 */
#include "flow/level_play_mono.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(LevelPlayMono, "LevelPlayMono") {
  d.Sub("OnStart", &LevelPlayMono::OnStart);
  d.Sub("OnFinishLevel", &LevelPlayMono::OnFinishLevel);
}

}  // namespace rf
