#include "services/analytics/analytics_file.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "base/file_system.h"

namespace rf {

AnalyticsFile::AnalyticsFile(std::string folder, std::string name, size_t rotateBytes)
    : _folder(std::move(folder)), _path((std::filesystem::path(_folder) / name).string()), _rotateBytes(rotateBytes) {}

void AnalyticsFile::Append(const std::vector<std::string>& lines) const {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += '\n';
  }
  if (text.empty()) return;
  if (!_folder.empty()) FileSystem::CreateDirectories(_folder);

  std::error_code error;
  // A link there is refused by the append below, never rotated out of the way.
  const bool regular = std::filesystem::is_regular_file(std::filesystem::symlink_status(_path, error));
  const auto size = regular ? std::filesystem::file_size(_path, error) : 0;
  if (!error && size > 0 && size + text.size() > _rotateBytes) {
    // A failed rotation only lets the file grow on; the events still go out.
    std::filesystem::rename(_path, _path + ".1", error);
  }
  // A torn last line would spoil the line after it too, so the append is whole or nothing.
  FileSystem::Append(_path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string AnalyticsFile::TimeStamp() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  if (millis < 0) millis += 1000;
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace rf
