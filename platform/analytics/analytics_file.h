#pragma once
// The file that an analytics stand-in appends its events to, one JSON line each.
#include <string>
#include <vector>

namespace rf {

class AnalyticsFile {
 public:
  // folder: where the file lives (created when missing); name: the file's name in it.
  AnalyticsFile(std::string folder, std::string name);

  // Appends the lines, each followed by a line break, in one write. On failure the file
  // is cut back to its old length, so it never ends in half a line, and FileSystemError
  // says why.
  void Append(const std::vector<std::string>& lines) const;

  const std::string& Path() const { return _path; }

  // The current moment in UTC as "2024-05-01T12:34:56.789Z", for the events' "time".
  static std::string TimeStamp();

 private:
  std::string _folder;
  std::string _path;
};

}  // namespace rf
