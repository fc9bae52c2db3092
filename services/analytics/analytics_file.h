#pragma once
// The file that an analytics stand-in appends its events to, one JSON line each. Past
// kRotateBytes the file becomes NAME.1 (replacing an older one) and a new file begins, so
// the two together hold at most about twice that.
#include <cstddef>
#include <string>
#include <vector>

namespace rf {

class AnalyticsFile {
 public:
  static constexpr size_t kRotateBytes = 1024 * 1024;

  // folder: where the file lives (created when missing); name: the file's name in it.
  AnalyticsFile(std::string folder, std::string name, size_t rotateBytes = kRotateBytes);

  // Appends the lines, each followed by a line break, in one write. On failure the file
  // is cut back to its old length, so it never ends in half a line, and FileSystemError
  // says why; so it does for a symbolic link or anything but a regular file at the path,
  // which is never followed.
  void Append(const std::vector<std::string>& lines) const;

  const std::string& Path() const { return _path; }

  // The current moment in UTC as "2024-05-01T12:34:56.789Z", for the events' "time".
  static std::string TimeStamp();

 private:
  std::string _folder;
  std::string _path;
  size_t _rotateBytes;
};

}  // namespace rf
