#pragma once
// The save store's whole content: eight typed sections of (count, ids, values).
#include <cstdint>
#include <string>
#include <vector>

#include "base/math_types.h"

namespace rf {

// Position i of an id array names position i of the value array beside it, and each
// count equals the length of its two arrays. Ids are unique within one type; the types
// have independent id spaces. Copies are deep, so a copy is a snapshot.
struct DataSource {
  // A count is 16-bit, so a type holds at most this many entries.
  static constexpr uint32_t kMaxEntries = 65535;

  uint16_t CountInts = 0;
  uint16_t CountUInts = 0;
  uint16_t CountLong = 0;
  uint16_t CountULong = 0;
  uint16_t CountFloat = 0;
  uint16_t CountDouble = 0;
  uint16_t CountString = 0;
  uint16_t CountVector3 = 0;

  std::vector<uint16_t> IntIds;
  std::vector<int32_t> Ints;
  std::vector<uint16_t> UIntIds;
  std::vector<uint32_t> UInts;
  std::vector<uint16_t> LongIds;
  std::vector<int64_t> Longs;
  std::vector<uint16_t> ULongIds;
  std::vector<uint64_t> ULongs;
  std::vector<uint16_t> FloatIds;
  std::vector<float> Floats;
  std::vector<uint16_t> DoubleIds;
  std::vector<double> Doubles;
  std::vector<uint16_t> StringIds;
  std::vector<std::string> Strings;  // UTF-8
  std::vector<uint16_t> Vector3Ids;
  std::vector<Vector3> Vector3s;

  friend bool operator==(const DataSource&, const DataSource&) = default;
};

}  // namespace rf
