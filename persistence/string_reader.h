#pragma once
// Reads a text: an unsigned LEB128 byte count, then that many UTF-8 bytes.
#include <string>

#include "persistence/byte_reader.h"

namespace rf {

class StringReader : public IByteReader<std::string> {
 public:
  explicit StringReader(ByteCursor& cursor) : _cursor(cursor) {}

  bool IsAbleToRead() const override { return _cursor.Remaining() >= 1; }

  // A text that starts but is cut off, or whose length prefix is longer than five
  // bytes or 2^31 or more, throws SaveFileError. Ill-formed UTF-8 reads as U+FFFD.
  std::string Read() override;

 private:
  ByteCursor& _cursor;
};

}  // namespace rf
