/*
 * Translates level reports into calls on the SDK object it owns, naming each progression through
 * ProgressionName. The seconds are dropped, and replay reports end in the interface's empty
 * defaults.
 */
#include "services/progression_provider.h"

#include <cstdlib>

#include <fmt/format.h>

namespace rf {

ProgressionProvider::ProgressionProvider(std::string dataFolder) : _sdk(std::move(dataFolder)) {
  if (!_wasInit) {
    _wasInit = true;
    _sdk.Initialise();
  }
}

std::string ProgressionProvider::ProgressionName(int32_t level) {
  // Widened first: the magnitude of the lowest 32-bit number does not fit in 32 bits.
  long long value = level;
  // The sign is written apart so that the padding counts digits only: -7 gives "-" and "0007",
  // whereas {:04} applied to -7 itself would count the sign and give "-007".
  return fmt::format("{}{:04}", value < 0 ? "-" : "", std::llabs(value));
}

void ProgressionProvider::CustomEvent(const std::string& id) { _sdk.DesignEvent(id); }

void ProgressionProvider::LevelStart(int32_t index) {
  _sdk.ProgressionEvent(ProgressionStatus::Start, ProgressionName(index));
}

void ProgressionProvider::LevelFinish(int32_t index, int32_t /*totalSeconds*/) {
  _sdk.ProgressionEvent(ProgressionStatus::Complete, ProgressionName(index));
}

void ProgressionProvider::FailLevel(int32_t level, int32_t /*totalSeconds*/) {
  _sdk.ProgressionEvent(ProgressionStatus::Fail, ProgressionName(level));
}

void ProgressionProvider::Restart(int32_t level, int32_t /*totalSeconds*/) {
  std::string name = ProgressionName(level);
  _sdk.DesignEvent("Restart_" + name);
  _sdk.ProgressionEvent(ProgressionStatus::Fail, name);
}

}  // namespace rf
