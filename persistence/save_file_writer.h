#pragma once
// Turns a record into a save file's bytes: eight sections of (count, values, ids),
// then zeros up to the file length.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "persistence/data_source.h"

namespace rf {

class SaveFileWriter {
 public:
  // The whole file. A record whose count exceeds one of its arrays, or that holds a
  // text that is not valid UTF-8, throws std::invalid_argument.
  static std::vector<uint8_t> Write(const DataSource& record);

  // Bytes of the eight sections (16 for the empty store).
  static size_t DataLength(const DataSource& record);
  // The smallest power of two that is at least 256 and at least the data length.
  static size_t FileLength(size_t dataLength);
};

}  // namespace rf
