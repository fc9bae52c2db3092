/*
 * Registers timeScale and its callback by name; the callback passes the field's current value to
 * the engine's time.
 */
#include "util/time_scaler.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(TimeScaler, "TimeScaler") {
  d.Field("timeScale", &TimeScaler::timeScale);
  d.Method("OnValueChangedCallback", &TimeScaler::OnValueChangedCallback);
}

void TimeScaler::OnValueChangedCallback() { GetEngine().GetTime().SetTimeScale(timeScale); }

}  // namespace rf
