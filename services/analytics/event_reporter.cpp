/*
 * Turns events into JSON lines, buffers them for each data folder and appends them to a file in
 * batches. Reporting builds the text before taking the reporter's mutex; Buffer and Send expect
 * that mutex to be held already. A registry with a mutex of its own hands out one shared reporter
 * for each folder until Close removes it.
 */
#include "services/analytics/event_reporter.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "base/file_system.h"
#include "base/log.h"

namespace rf {
namespace {

nlohmann::ordered_json Line(const std::string& eventName) {
  nlohmann::ordered_json line;
  line["time"] = AnalyticsFile::TimeStamp();
  line["event"] = eventName;
  return line;
}

// Indent -1 keeps the event on a single line, and invalid UTF-8 is replaced where the default
// handler would throw.
std::string Dump(const nlohmann::ordered_json& line) {
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Reporters {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<EventReporter>> byFolder;
};

// Built on first use; its destruction at program end destroys the remaining reporters, which send
// what they still hold.
Reporters& AllReporters() {
  static Reporters reporters;
  return reporters;
}

}  // namespace

EventReporter& EventReporter::Shared(const std::string& dataFolder) {
  Reporters& all = AllReporters();
  // Held over both lookup and creation, so two threads asking for the same folder get the same
  // reporter.
  std::lock_guard lock(all.mutex);
  auto& reporter = all.byFolder[dataFolder];
  if (!reporter) reporter = std::make_unique<EventReporter>(dataFolder);
  return *reporter;
}

// Ends the life of the folder's reporter, so references obtained from Shared for it must not be
// used afterwards.
void EventReporter::Close(const std::string& dataFolder) {
  std::unique_ptr<EventReporter> closing;
  {
    Reporters& all = AllReporters();
    std::lock_guard lock(all.mutex);
    auto it = all.byFolder.find(dataFolder);
    if (it == all.byFolder.end()) return;
    closing = std::move(it->second);
    all.byFolder.erase(it);
  }
  closing->SendEventsBuffer();  // outside the registry's lock: a send writes a file
}

EventReporter::EventReporter(std::string dataFolder) : _file(std::move(dataFolder), kFileName) {}

EventReporter::~EventReporter() {
  // At the end of the program the log may already be gone, so a failure here is silent.
  try {
    std::lock_guard lock(_mutex);
    Send(false);
  } catch (...) {
  }
}

void EventReporter::ReportEvent(const std::string& eventName) {
  std::string line = Dump(Line(eventName));
  std::lock_guard lock(_mutex);
  Buffer(std::move(line));
}

void EventReporter::ReportEvent(const std::string& eventName, const EventParams& parameters) {
  auto line = Line(eventName);
  auto& params = line["parameters"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters.Entries()) {
    // Visiting keeps each value's JSON type: 7 is written as a number, true as a boolean.
    std::visit([&params, &key = key](const auto& v) { params[key] = v; }, value);
  }
  std::string text = Dump(line);
  std::lock_guard lock(_mutex);
  Buffer(std::move(text));
}

void EventReporter::SendEventsBuffer() {
  std::lock_guard lock(_mutex);
  Send(true);
}

size_t EventReporter::Waiting() const {
  std::lock_guard lock(_mutex);
  return _buffer.size();
}

size_t EventReporter::Dropped() const {
  std::lock_guard lock(_mutex);
  return _dropped;
}

void EventReporter::Buffer(std::string line) {
  // At 1000 waiting events the oldest leaves before the new one enters, so the size never passes
  // the limit. The counters are equal only before the first drop since the last successful send,
  // hence one warning for each such spell.
  if (_buffer.size() >= kMaxWaiting) {
    // Sends keep failing (a full disk, say): memory stays bounded, the newest win.
    if (_dropped == _droppedReported)
      Log::Warning("The analytics buffer is full; the oldest unsent events are dropped.");
    _buffer.pop_front();
    ++_dropped;
  }
  _buffer.push_back(std::move(line));
  // After a failed send the count stays at 20 or more, so each further event tries again.
  if (_buffer.size() >= kAutoSendCount) Send(true);
}

bool EventReporter::Send(bool logFailure) {
  if (_buffer.empty()) return true;
  try {
    // The lines are copied, not moved out, so the buffer is still complete if the append throws.
    _file.Append(std::vector<std::string>(_buffer.begin(), _buffer.end()));
  } catch (const FileSystemError& e) {
    // A lasting fault (a link in place of the file, a full disk) is told once.
    if (logFailure && _lastFailure != e.what()) {
      _lastFailure = e.what();
      Log::Error(fmt::format("{} analytics events wait for the next send: {}", _buffer.size(), e.what()));
    }
    return false;
  }
  // Once a send succeeds, the same failure counts as news again and is logged.
  _lastFailure.clear();
  _buffer.clear();
  // _dropped is a running total: with 5 dropped and 2 already reported, the warning says 3.
  if (_dropped > _droppedReported && logFailure) {
    Log::Warning(
        fmt::format("{} analytics events were dropped while they could not be sent.", _dropped - _droppedReported));
  }
  _droppedReported = _dropped;
  return true;
}

}  // namespace rf
