#pragma once
// How the event-SDK providers report: obtain the shared reporter, report, send at once.
#include <string>

#include "services/analytics/event_reporter.h"

namespace rf {

inline void ReportAndSend(const std::string& dataFolder, const std::string& eventName) {
  auto& reporter = EventReporter::Shared(dataFolder);
  reporter.ReportEvent(eventName);
  reporter.SendEventsBuffer();
}

inline void ReportAndSend(const std::string& dataFolder, const std::string& eventName, const EventParams& parameters) {
  auto& reporter = EventReporter::Shared(dataFolder);
  reporter.ReportEvent(eventName, parameters);
  reporter.SendEventsBuffer();
}

}  // namespace rf
