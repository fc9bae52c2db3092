/*
 * Keeps logged lines and a count per level in one process-wide state, and passes each line on to
 * spdlog unless echo is off. Log's static methods and LogCapture share that state under its mutex.
 * A capture stores no lines itself: it remembers a start position and filters the shared list when
 * asked.
 */
#include "base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace rf {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogLine> lines;
  size_t offset = 0;  // lines dropped by ClearCaptured, so capture indices stay valid
  std::array<int, 3> counts{};
  bool echo = true;
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    logger = spdlog::stderr_color_mt("ropefall");
    logger->set_pattern("[%l] %v");
  }
};

LogState& State() {
  // Built on first use, so code that logs during static initialisation finds it ready.
  static LogState state;
  return state;
}

}  // namespace

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
  auto& s = State();
  bool echo;
  {
    std::lock_guard lock(s.mutex);
    s.lines.push_back({level, text});
    s.counts[static_cast<int>(level)]++;
    // Copied under the lock so that the terminal write below runs without it; lines from two
    // threads may therefore print in another order than they were stored.
    echo = s.echo;
  }
  if (!echo) return;
  switch (level) {
    case LogLevel::Info: s.logger->info(text); break;
    case LogLevel::Warning: s.logger->warn(text); break;
    case LogLevel::Error: s.logger->error(text); break;
  }
}

std::vector<LogLine> Log::Lines() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.lines;
}

std::array<int, 3> Log::Counts() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.counts;
}

void Log::ClearCaptured() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.offset += s.lines.size();
  s.lines.clear();
  s.counts = {};
}

void Log::SetEcho(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

LogCapture::LogCapture() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  _start = s.offset + s.lines.size();
}

std::vector<LogLine> LogCapture::Lines() const {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::vector<LogLine> out;
  for (size_t i = 0; i < s.lines.size(); ++i) {
    // With 5 lines stored, a new capture starts at 5; after a clear the offset is 5, so the next
    // line, at index 0, still counts: 5 + 0 >= 5.
    if (s.offset + i >= _start) out.push_back(s.lines[i]);
  }
  return out;
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  for (const auto& line : Lines()) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& line : Lines()) n += line.level == level;
  return n;
}

}  // namespace rf
