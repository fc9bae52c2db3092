/*
 * Reads the stored setting first, so the device is not asked while haptics are off.
 */
#include "flow/haptic_handler.h"

#include "device/haptics.h"
#include "flow/settings_handler.h"

namespace rf {

bool HapticHandler::SmallHaptic(const Preferences& prefs) {
  if (!SettingsHandler::IsHaptic(prefs)) return false;
  return Haptics::LightImpact();
}

}  // namespace rf
