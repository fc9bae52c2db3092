#pragma once
// The engine's log: information, warning and error lines through spdlog, with a
// capture that tests (and the headless summary) can read back.
#include <array>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace rf {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(const std::string& text);
  static void Warning(const std::string& text);
  static void Error(const std::string& text);
  static void Write(LogLevel level, const std::string& text);

  // Lines written since start-up (or since the last Clear), with their levels.
  static std::vector<LogLine> Lines();
  static std::array<int, 3> Counts();
  static void ClearCaptured();
  // Whether lines also go to the terminal; tests turn this off.
  static void SetEcho(bool echo);
};

// Collects the lines logged during its lifetime; tests use it to read messages.
class LogCapture {
 public:
  LogCapture();
  std::vector<LogLine> Lines() const;
  bool Contains(LogLevel level, const std::string& fragment) const;
  int Count(LogLevel level) const;

 private:
  size_t _start;
};

}  // namespace rf
