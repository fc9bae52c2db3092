#pragma once
// The parameters of one event-analytics event: text keys with whole-number or text
// values, kept in the order they were added.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rf {

class EventParams {
 public:
  using Value = std::variant<int32_t, std::string, bool>;

  // Adds the entry; a key that is already present takes the new value in its old place.
  EventParams& Add(const std::string& key, Value value) {
    for (auto& entry : _entries) {
      if (entry.first == key) {
        entry.second = std::move(value);
        return *this;
      }
    }
    _entries.emplace_back(key, std::move(value));
    return *this;
  }

  const std::vector<std::pair<std::string, Value>>& Entries() const { return _entries; }
  bool Empty() const { return _entries.empty(); }

 private:
  std::vector<std::pair<std::string, Value>> _entries;
};

}  // namespace rf
