/*
 * Decodes the sections in table order through one shared cursor, with each section read as count,
 * values, ids. Decoding fills a local record, which replaces the caller's only after the last
 * section succeeds.
 */
#include "persistence/save_file_reader.h"

#include <type_traits>

#include "persistence/byte_reader.h"
#include "persistence/savable_api_utils.h"
#include "persistence/save_file_error.h"
#include "persistence/save_section.h"
#include "persistence/string_reader.h"
#include "persistence/vector_reader.h"

namespace rf {
namespace {

// Texts have their own length prefix and vectors take 12 bytes; the other types go by
// FixedWidthReader.
template <typename T>
using ReaderFor = std::conditional_t<std::is_same_v<T, std::string>, StringReader,
                                     std::conditional_t<std::is_same_v<T, Vector3>, VectorReader, FixedWidthReader<T>>>;

}  // namespace

DataSource SaveFileReader::Read(std::span<const uint8_t> bytes) {
  DataSource record;
  return Read(bytes, record);
}

DataSource& SaveFileReader::Read(std::span<const uint8_t> bytes, DataSource& record) {
  ByteCursor cursor(bytes);
  UShortReader ushorts(cursor);
  DataSource loaded;
  ForEachSaveSection([&](const auto& section) {
    using T = typename std::remove_reference_t<decltype(loaded.*section.values)>::value_type;
    // Shares the cursor with ushorts, so the order of the reads below is the file's layout.
    ReaderFor<T> values(cursor);
    // Each section uses the count it has just read.
    const uint16_t count = ushorts.Read();
    loaded.*section.count = count;
    try {
      loaded.*section.values = SavableAPIUtils::Create<T>(count, values);
    } catch (const SaveFileError& error) {
      // The value readers know only an offset; the section is added here.
      throw error.InSection(section.number, section.description);
    }
    loaded.*section.ids = SavableAPIUtils::Create<uint16_t>(count, ushorts);
  });
  record = std::move(loaded);
  return record;
}

}  // namespace rf
