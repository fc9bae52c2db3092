/*
 * Reads one text by decoding its length prefix, checking that length against the format's limit
 * and the bytes left, and then taking the bytes. Errors carry the offset where the text starts,
 * not where decoding stopped.
 */
#include "persistence/string_reader.h"

#include "persistence/save_file_error.h"
#include "persistence/utf8.h"

namespace rf {

std::string StringReader::Read() {
  // Nothing left counts as an empty text, not an error.
  if (!IsAbleToRead()) return {};
  const size_t start = _cursor.Offset();
  uint64_t length = 0;
  for (int i = 0;; ++i) {
    if (i == 5) {
      throw SaveFileError(SaveFileError::Kind::Format, start, "a text's length prefix is longer than five bytes");
    }
    if (_cursor.Remaining() < 1) {
      throw SaveFileError(SaveFileError::Kind::EndOfData, start, "a text's length prefix is cut off");
    }
    const uint8_t byte = *_cursor.Take(1);
    // The low seven bits come first: AC 02 gives 44 + (2 << 7) = 300.
    length |= uint64_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80) == 0) break;
  }
  // Five bytes can hold 35 bits, so the prefix's size alone does not keep the length below 2^31.
  if (length >= (uint64_t{1} << 31)) {
    throw SaveFileError(SaveFileError::Kind::Format, start,
                        "a text's length prefix says " + std::to_string(length) + " bytes, 2^31 or more");
  }
  if (_cursor.Remaining() < length) {
    throw SaveFileError(SaveFileError::Kind::EndOfData, start,
                        "a text of " + std::to_string(length) + " bytes has only " +
                            std::to_string(_cursor.Remaining()) + " bytes left after its length prefix");
  }
  const auto* bytes = reinterpret_cast<const char*>(_cursor.Take(static_cast<size_t>(length)));
  const std::string_view text(bytes, static_cast<size_t>(length));
  return Utf8::IsValid(text) ? std::string(text) : Utf8::Repaired(text);
}

}  // namespace rf
