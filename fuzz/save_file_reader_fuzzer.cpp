// libFuzzer target for the save file reader: any bytes either load or fail with
// SaveFileError, and whatever loads writes and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "persistence/save_file_error.h"
#include "persistence/save_file_reader.h"
#include "persistence/save_file_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rf::DataSource record;
  try {
    rf::SaveFileReader::Read(std::span<const uint8_t>(data, size), record);
  } catch (const rf::SaveFileError&) {
    return 0;
  }
  // A loaded record is always writable: its counts match its arrays and its texts are
  // valid UTF-8 (bad bytes became U+FFFD). Short inputs with large counts load into
  // big records of defaults; their round trip only costs time.
  if (rf::SaveFileWriter::DataLength(record) > (size_t{1} << 16)) return 0;
  const std::vector<uint8_t> written = rf::SaveFileWriter::Write(record);
  const rf::DataSource reread = rf::SaveFileReader::Read(written);
  if (rf::SaveFileWriter::Write(reread) != written) __builtin_trap();
  return 0;
}
