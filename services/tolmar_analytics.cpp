/*
 * Builds one named event per report and sends it at once through ReportAndSend. Finishes and fails
 * meet in LevelEnd and differ only in the result text.
 */
#include "services/tolmar_analytics.h"

#include "services/report_and_send.h"

namespace rf {

void TolmarAnalytics::CustomEvent(const std::string& id) { ReportAndSend(_dataFolder, id); }

void TolmarAnalytics::LevelStart(int32_t index) {
  ReportAndSend(_dataFolder, "level_start", EventParams().Add("level_number", index));
}

void TolmarAnalytics::LevelEnd(int32_t level, const char* result, int32_t totalSeconds) {
  ReportAndSend(_dataFolder, "level_finish",
                EventParams().Add("level_number", level).Add("result", std::string(result)).Add("time", totalSeconds));
}

void TolmarAnalytics::LevelFinish(int32_t index, int32_t totalSeconds) { LevelEnd(index, "complete", totalSeconds); }

void TolmarAnalytics::FailLevel(int32_t level, int32_t totalSeconds) { LevelEnd(level, "fail", totalSeconds); }

// Restarting level 4 after 30 seconds sends "level_finish" with "level_number" 4, "result" "fail"
// and "time" 30.
void TolmarAnalytics::Restart(int32_t level, int32_t totalSeconds) { FailLevel(level, totalSeconds); }

}  // namespace rf
