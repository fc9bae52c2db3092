#pragma once
// Turns a save file's bytes into a record: eight sections of (count, values, ids).
#include <cstdint>
#include <span>

#include "persistence/data_source.h"

namespace rf {

class SaveFileReader {
 public:
  // Fills every count and array of the record. A file shorter than its counts promise
  // reads the missing numbers as 0 and the missing sections as empty; a text or a
  // vector that starts but is cut off, or a malformed text length, throws SaveFileError
  // and leaves the record as it was. Bytes after the eighth section are ignored.
  static DataSource& Read(std::span<const uint8_t> bytes, DataSource& record);
  static DataSource Read(std::span<const uint8_t> bytes);
};

}  // namespace rf
