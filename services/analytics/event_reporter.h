#pragma once
// Stand-in for the event-analytics SDK. Reported events wait in the reporter's buffer,
// each stamped with the moment it was reported; sending the buffer appends them as JSON
// lines to "analytics-events.jsonl" in the data folder:
//   {"time":"...Z","event":"level_complete","parameters":{"level_number":7,"total_seconds":12}}
//   {"time":"...Z","event":"menu_opened"}
// Like the real SDK it also sends on its own, once kAutoSendCount events are waiting,
// and when the program ends. A failed send keeps the events for the next one (the same
// failure is logged once until a send goes through), at most
// kMaxWaiting of them: past that the oldest are dropped and counted. Safe from any thread:
// verify plays several games at once, each on a thread of its own.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "services/analytics/analytics_file.h"
#include "services/analytics/event_params.h"

namespace rf {

class EventReporter {
 public:
  static constexpr const char* kFileName = "analytics-events.jsonl";
  static constexpr size_t kAutoSendCount = 20;
  static constexpr size_t kMaxWaiting = 1000;

  // The SDK's shared reporter for a data folder: the same one on every call, for the
  // whole program.
  static EventReporter& Shared(const std::string& dataFolder);
  // Sends what still waits for the folder and forgets its reporter, so a program that plays
  // game after game (verify, the run server) does not keep one for every finished run. The
  // next Shared call for the folder makes a new one. Only once no game uses the folder.
  static void Close(const std::string& dataFolder);

  explicit EventReporter(std::string dataFolder);
  EventReporter(const EventReporter&) = delete;
  EventReporter& operator=(const EventReporter&) = delete;
  // Sends what is still waiting.
  ~EventReporter();

  void ReportEvent(const std::string& eventName);
  void ReportEvent(const std::string& eventName, const EventParams& parameters);
  // Delivers the waiting events now, without waiting for the SDK's own batching.
  void SendEventsBuffer();

  size_t Waiting() const;
  // Events dropped unsent because the buffer was full, since the reporter was made.
  size_t Dropped() const;
  const std::string& Path() const { return _file.Path(); }

 private:
  void Buffer(std::string line);
  // True when the buffer went out; a failure is logged when asked to.
  bool Send(bool logFailure);

  mutable std::mutex _mutex;  // over everything below
  AnalyticsFile _file;
  std::deque<std::string> _buffer;
  size_t _dropped = 0;
  size_t _droppedReported = 0;
  std::string _lastFailure;  // logged already
};

}  // namespace rf
