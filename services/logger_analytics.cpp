/*
 * Formats each analytics report into one line of text and hands it to Log::Info at once, keeping
 * nothing between calls. Starts carry only the level number, while finishes, fails and restarts
 * add the seconds: LevelFinish(3, 42) gives "LevelFinish_3: 42 seconds" inside the tag.
 */
#include "services/logger_analytics.h"

#include <fmt/format.h>

#include "base/log.h"

namespace rf {

void LoggerAnalytics::CustomEvent(const std::string& id) { Log::Info("<color=red>Custom_" + id + "</color>"); }

void LoggerAnalytics::LevelStart(int32_t index) { Log::Info(fmt::format("<color=red>LevelStart_{}</color>", index)); }

void LoggerAnalytics::LevelFinish(int32_t index, int32_t totalSeconds) {
  Log::Info(fmt::format("<color=red>LevelFinish_{}: {} seconds</color>", index, totalSeconds));
}

void LoggerAnalytics::FailLevel(int32_t level, int32_t totalSeconds) {
  Log::Info(fmt::format("<color=red>FailLevel_{}: {} seconds</color>", level, totalSeconds));
}

void LoggerAnalytics::Restart(int32_t level, int32_t totalSeconds) {
  Log::Info(fmt::format("<color=red>Restart_{}: {} seconds</color>", level, totalSeconds));
}

}  // namespace rf
