/*
 * Reads x, y and z in that order through a float reader on the same cursor.
 */
#include "persistence/vector_reader.h"

#include <string>

#include "persistence/save_file_error.h"

namespace rf {

Vector3 VectorReader::Read() {
  if (!IsAbleToRead()) return {};
  // Checked up front, so a cut-off vector throws before any component is consumed.
  if (_cursor.Remaining() < kWidth) {
    throw SaveFileError(SaveFileError::Kind::EndOfData, _cursor.Offset(),
                        "a Vector3 needs 12 bytes, only " + std::to_string(_cursor.Remaining()) + " remain");
  }
  Vector3 v;
  v.x = _floats.Read();
  v.y = _floats.Read();
  v.z = _floats.Read();
  return v;
}

}  // namespace rf
