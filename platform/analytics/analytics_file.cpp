/*
 * Appends batches of lines to one file and makes the time stamps for them. Append joins the lines
 * before opening the file, and keeps no descriptor between calls. It notes the old length before
 * writing so that a failed write can be undone.
 */
#include "platform/analytics/analytics_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/file_system.h"

namespace rf {

AnalyticsFile::AnalyticsFile(std::string folder, std::string name)
    : _folder(std::move(folder)), _path((std::filesystem::path(_folder) / name).string()) {}

void AnalyticsFile::Append(const std::vector<std::string>& lines) const {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += '\n';
  }
  if (text.empty()) return;
  if (!_folder.empty()) FileSystem::CreateDirectories(_folder);

  int fd = ::open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw FileSystemError(_path, fmt::format("cannot open {}: {}", _path, std::strerror(errno)));
  struct stat info {};
  // If the length cannot be read, -1 marks it unknown and a failed write is not cut back.
  off_t before = ::fstat(fd, &info) == 0 ? info.st_size : -1;

  int error = 0;
  size_t done = 0;
  // A write may take fewer bytes than asked, so the loop continues from done; an interrupted call
  // is simply repeated.
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (error != 0 && done > 0 && before >= 0) {
    // A torn last line would spoil the line after it too.
    [[maybe_unused]] int ignored = ::ftruncate(fd, before);
  }
  // Closing can report a write error too, but an earlier error is kept, as it is the cause.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw FileSystemError(_path, fmt::format("cannot write {}: {}", _path, std::strerror(error)));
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
