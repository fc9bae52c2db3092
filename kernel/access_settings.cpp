/*
 * Maps on/off choices to stored whole numbers. The getters go through Read and the setters through
 * Write, so no choice is cached and a write shows at the next read.
 */
#include "kernel/access_settings.h"

#include "kernel/preferences.h"

namespace rf {

bool AccessSettings::Read(const std::string& key, bool fallback) const {
  if (!_prefs.HasKey(key)) return fallback;
  // A stored number other than 1 reads as off.
  return _prefs.GetInt(key, 0) == 1;
}

void AccessSettings::Write(const std::string& key, bool on) { _prefs.SetInt(key, on ? 1 : 0); }

bool AccessSettings::ReducedMotion() const { return Read(ReducedMotionId, _deviceReducedMotion); }
void AccessSettings::SetReducedMotion(bool on) { Write(ReducedMotionId, on); }
bool AccessSettings::LeftHanded() const { return Read(LeftHandedId, false); }
void AccessSettings::SetLeftHanded(bool on) { Write(LeftHandedId, on); }
bool AccessSettings::LargeText() const { return Read(LargeTextId, false); }
void AccessSettings::SetLargeText(bool on) { Write(LargeTextId, on); }

int AccessSettings::ParticleCount(int count) const {
  if (count <= 0 || !ReducedMotion()) return count;
  // Rounds up, so some particles never become none: 1 gives 1, 3 gives 1, 4 gives 2.
  return (count + kParticleDivisor - 1) / kParticleDivisor;
}

}  // namespace rf
