#pragma once
// The operations on one type's (count, ids, values) triple that the store is made of.
// Lookups scan in storage order; new entries go last, so entries keep the order in
// which their ids were first stored.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/byte_reader.h"
#include "persistence/data_source.h"

namespace rf {

class SavableAPIUtils {
 public:
  // Overwrites the first entry with the id in place, or appends (id, value). Appending
  // to a full type (65,535 entries) throws std::length_error and changes nothing.
  template <typename T>
  static void Update(uint16_t& count, std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t id, const T& value) {
    CheckShape(count, ids, values);
    for (size_t i = 0; i < count; ++i) {
      if (ids[i] == id) {
        values[i] = value;
        return;
      }
    }
    if (count >= DataSource::kMaxEntries) {
      throw std::length_error("a type holds at most " + std::to_string(DataSource::kMaxEntries) + " entries; id " +
                              std::to_string(id) + " cannot be added");
    }
    ids.resize(count);
    values.resize(count);
    ids.push_back(id);
    values.push_back(value);
    ++count;
  }

  // The value of the first entry with the id. On a miss the default is recorded under
  // the id and returned; when the type is full it is only returned.
  template <typename T>
  static T GetValue(uint16_t& count, std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t id,
                    const T& defaultValue) {
    for (size_t i = 0; i < ids.size() && i < values.size(); ++i) {
      if (ids[i] == id) return values[i];
    }
    if (count < DataSource::kMaxEntries) Update(count, ids, values, id, defaultValue);
    return defaultValue;
  }

  // Removes the last entry with the id; later entries keep their order. An absent id
  // changes nothing.
  template <typename T>
  static void Delete(std::vector<uint16_t>& ids, std::vector<T>& values, uint16_t& count, uint16_t id) {
    size_t found = ids.size();
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) found = i;
    }
    if (found == ids.size()) return;
    if (found >= values.size()) throw std::out_of_range("the record's ids and values disagree");
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(found));
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(found));
    count = static_cast<uint16_t>(ids.size());
  }

  // Exactly count values, read in order.
  template <typename T>
  static std::vector<T> Create(uint16_t count, IByteReader<T>& reader) {
    std::vector<T> values;
    values.reserve(count);
    for (uint32_t i = 0; i < count; ++i) values.push_back(reader.Read());
    return values;
  }

 private:
  template <typename T>
  static void CheckShape(uint16_t count, const std::vector<uint16_t>& ids, const std::vector<T>& values) {
    if (ids.size() < count || values.size() < count) {
      throw std::out_of_range("the record's count is " + std::to_string(count) + " but it holds " +
                              std::to_string(ids.size()) + " ids and " + std::to_string(values.size()) + " values");
    }
  }
};

}  // namespace rf
