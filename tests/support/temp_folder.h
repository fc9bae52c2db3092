#pragma once
// A fresh folder under the system's temporary folder, removed with its content.
#include <filesystem>
#include <random>
#include <string>

namespace rf::test {

class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    _path = std::filesystem::temp_directory_path() / ("ropefall-test-" + std::to_string(seed()));
    std::filesystem::create_directories(_path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  std::string File(const std::string& name) const { return (_path / name).string(); }
  const std::filesystem::path& Path() const { return _path; }
  // Names of the entries in the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_path)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace rf::test
