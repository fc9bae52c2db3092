#pragma once
// Whole-file access for a save store, so tests and tools can stand in for the disk.
#include <cstdint>
#include <string>
#include <vector>

namespace rf {

class IFileInterface {
 public:
  virtual ~IFileInterface() = default;
  // Makes the bytes the file's whole content; throws when it cannot.
  virtual void WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) = 0;
  // The file's whole content; throws when it cannot be read.
  virtual std::vector<uint8_t> ReadBytes(const std::string& filePath) = 0;
};

}  // namespace rf
