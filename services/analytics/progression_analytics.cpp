/*
 * Turns session, progression and design events into single JSON lines and appends them to the
 * analytics file. Each public event method starts from Line, adds its own fields and hands the
 * dumped text to Write. Write is the one place that touches the file, and it absorbs a
 * FileSystemError so that callers carry on.
 */
#include "services/analytics/progression_analytics.h"

#include <nlohmann/json.hpp>

#include "base/file_system.h"
#include "base/log.h"

namespace rf {
namespace {

// The ordered type keeps insertion order, so time and type lead every line; plain json would sort
// the keys by name.
nlohmann::ordered_json Line(const char* type) {
  nlohmann::ordered_json line;
  line["time"] = AnalyticsFile::TimeStamp();
  line["type"] = type;
  return line;
}

}  // namespace

ProgressionAnalytics::ProgressionAnalytics(std::string dataFolder) : _file(std::move(dataFolder), kFileName) {}

const char* ProgressionAnalytics::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "unknown";
}

void ProgressionAnalytics::Initialise() {
  if (_initialised) return;
  _initialised = true;
  Write(Line("initialise").dump());
}

void ProgressionAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& progression) {
  auto line = Line("progression");
  line["status"] = StatusName(status);
  line["progression"] = progression;
  // With the replace handler, invalid UTF-8 in the name becomes U+FFFD; the default handler would
  // throw here, before Write and its catch are reached.
  Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ProgressionAnalytics::DesignEvent(const std::string& eventName) {
  auto line = Line("design");
  line["event"] = eventName;
  Write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void ProgressionAnalytics::Write(const std::string& line) {
  try {
    _file.Append({line});
    // A success forgets the last failure, so the same fault is logged again if it comes back.
    _lastFailure.clear();
  } catch (const FileSystemError& e) {
    // A lasting fault (a link in place of the file, a full disk) is told once, not at
    // every event.
    if (_lastFailure == e.what()) return;
    _lastFailure = e.what();
    Log::Error(std::string("A progression analytics event was lost: ") + e.what());
  }
}

}  // namespace rf
