#pragma once
// Reads a Vector3: x, y and z as little-endian IEEE 754 binary32.
#include "base/math_types.h"
#include "persistence/byte_reader.h"

namespace rf {

class VectorReader : public IByteReader<Vector3> {
 public:
  static constexpr size_t kWidth = 12;

  explicit VectorReader(ByteCursor& cursor) : _cursor(cursor), _floats(cursor) {}

  bool IsAbleToRead() const override { return _cursor.Remaining() >= 1; }

  // A vector that starts with fewer than 12 bytes left throws SaveFileError.
  Vector3 Read() override;

 private:
  ByteCursor& _cursor;
  FloatReader _floats;
};

}  // namespace rf
