/*
 * Maps each report to an event name with its parameters and passes both to ReportAndSend. The
 * endings of a normal level share LevelEnd and differ only in the name, while the replay methods
 * build their own parameters to add the replay mark. Normal events carry no "replay" key at all,
 * so whoever reads the events must take its absence as false.
 */
#include "services/event_params_provider.h"

#include "services/report_and_send.h"

namespace rf {

void EventParamsProvider::CustomEvent(const std::string& id) { ReportAndSend(_dataFolder, id); }

void EventParamsProvider::LevelStart(int32_t index) {
  ReportAndSend(_dataFolder, "level_start", EventParams().Add("level_number", index));
}

void EventParamsProvider::LevelEnd(const char* eventName, int32_t level, int32_t totalSeconds) {
  ReportAndSend(_dataFolder, eventName, EventParams().Add("level_number", level).Add("total_seconds", totalSeconds));
}

void EventParamsProvider::LevelFinish(int32_t index, int32_t totalSeconds) {
  LevelEnd("level_complete", index, totalSeconds);
}

void EventParamsProvider::FailLevel(int32_t level, int32_t totalSeconds) {
  LevelEnd("level_fail", level, totalSeconds);
}

void EventParamsProvider::Restart(int32_t level, int32_t totalSeconds) {
  LevelEnd("level_restart", level, totalSeconds);
}

// The name is the same as in LevelStart, but the number is a build index here, so the two must be
// told apart by "replay".
void EventParamsProvider::ReplayStart(int32_t level) {
  ReportAndSend(_dataFolder, "level_start", EventParams().Add("level_number", level).Add("replay", true));
}

void EventParamsProvider::ReplayFinish(int32_t level, int32_t totalSeconds) {
  ReportAndSend(_dataFolder, "level_complete",
                EventParams().Add("level_number", level).Add("total_seconds", totalSeconds).Add("replay", true));
}

void EventParamsProvider::ReplayFail(int32_t level, int32_t totalSeconds) {
  ReportAndSend(_dataFolder, "level_fail",
                EventParams().Add("level_number", level).Add("total_seconds", totalSeconds).Add("replay", true));
}

}  // namespace rf
