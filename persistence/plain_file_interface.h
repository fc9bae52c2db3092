#pragma once
// The save store's files on the real file system.
#include "persistence/i_file_interface.h"

namespace rf {

class PlainFileInterface : public IFileInterface {
 public:
  // Replaces the file atomically: a crash or a full disk leaves the old content whole.
  // The folder must exist. Failures throw FileSystemError.
  void WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) override;
  // An empty array when no file exists at the path; other failures throw FileSystemError.
  std::vector<uint8_t> ReadBytes(const std::string& filePath) override;
};

}  // namespace rf
