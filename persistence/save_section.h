#pragma once
// The eight sections of a save record in file order, as one table that the reader, the
// writer and the tools walk the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/data_source.h"

namespace rf {

template <typename T>
struct SaveSection {
  int number;               // 1 to 8, the section's place in the file
  const char* typeName;     // short name for tools: "int", "string", ...
  const char* description;  // for messages: "32-bit signed integers", ...
  uint16_t DataSource::*count;
  std::vector<uint16_t> DataSource::*ids;
  std::vector<T> DataSource::*values;
};

inline constexpr SaveSection<int32_t> kIntSection{
    1, "int", "32-bit signed integers", &DataSource::CountInts, &DataSource::IntIds, &DataSource::Ints};
inline constexpr SaveSection<uint32_t> kUIntSection{
    2, "uint", "32-bit unsigned integers", &DataSource::CountUInts, &DataSource::UIntIds, &DataSource::UInts};
inline constexpr SaveSection<int64_t> kLongSection{
    3, "long", "64-bit signed integers", &DataSource::CountLong, &DataSource::LongIds, &DataSource::Longs};
inline constexpr SaveSection<uint64_t> kULongSection{
    4, "ulong", "64-bit unsigned integers", &DataSource::CountULong, &DataSource::ULongIds, &DataSource::ULongs};
inline constexpr SaveSection<float> kFloatSection{
    5, "float", "32-bit floats", &DataSource::CountFloat, &DataSource::FloatIds, &DataSource::Floats};
inline constexpr SaveSection<double> kDoubleSection{
    6, "double", "64-bit floats", &DataSource::CountDouble, &DataSource::DoubleIds, &DataSource::Doubles};
inline constexpr SaveSection<std::string> kStringSection{
    7, "string", "texts", &DataSource::CountString, &DataSource::StringIds, &DataSource::Strings};
inline constexpr SaveSection<Vector3> kVector3Section{
    8, "vector3", "Vector3 values", &DataSource::CountVector3, &DataSource::Vector3Ids, &DataSource::Vector3s};

// Calls visit(section) for the eight sections in file order.
template <typename Visit>
void ForEachSaveSection(Visit&& visit) {
  visit(kIntSection);
  visit(kUIntSection);
  visit(kLongSection);
  visit(kULongSection);
  visit(kFloatSection);
  visit(kDoubleSection);
  visit(kStringSection);
  visit(kVector3Section);
}

}  // namespace rf
