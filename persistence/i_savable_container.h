#pragma once
// What the auto-save worker needs from a store: its change counter and a snapshot of
// its record.
#include <cstdint>

#include "persistence/data_source.h"

namespace rf {

class ISavableContainer {
 public:
  virtual ~ISavableContainer() = default;
  // Grows by one with every change; safe to read from any thread.
  virtual uint64_t SavedTimes() const = 0;
  // A copy of the record as it was at one instant; safe to call from any thread.
  virtual rf::DataSource DataSource() const = 0;
};

}  // namespace rf
