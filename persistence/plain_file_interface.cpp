/*
 * Hands whole-file access to FileSystem and turns a read without a result into an empty array,
 * which loads as an empty store.
 */
#include "persistence/plain_file_interface.h"

#include "base/file_system.h"

namespace rf {

void PlainFileInterface::WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) {
  FileSystem::WriteAtomic(filePath, bytes);
}

std::vector<uint8_t> PlainFileInterface::ReadBytes(const std::string& filePath) {
  return FileSystem::ReadAll(filePath).value_or(std::vector<uint8_t>{});
}

}  // namespace rf
