#pragma once
// Values under plain handles: Add hands out a handle, Find takes it back to the value
// while it is held, Remove frees the slot for a later Add under a new generation. Freed
// slots are reused, so a steady set of adds and removes allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/internal_check.h"
#include "physics/physics_id.h"

namespace rf {

template <class Id, class Value>
class SlotTable {
 public:
  Id Add(Value value) {
    uint32_t slot;
    if (_free.empty()) {
      slot = static_cast<uint32_t>(_slots.size());
      _slots.push_back({});
      // Room to free every slot, so that Remove never allocates.
      _free.reserve(_slots.capacity());
    } else {
      slot = _free.back();
      _free.pop_back();
    }
    Slot& s = _slots[slot];
    RF_ASSERT(!s.used);
    s.used = true;
    s.value = value;
    return {slot, s.generation};
  }

  Value* Find(Id id) {
    if (!id || id.slot >= _slots.size()) return nullptr;
    Slot& s = _slots[id.slot];
    return s.used && s.generation == id.generation ? &s.value : nullptr;
  }
  const Value* Find(Id id) const { return const_cast<SlotTable*>(this)->Find(id); }

  // The handle of a slot in use, or none.
  Id IdAt(uint32_t slot) const {
    if (slot >= _slots.size() || !_slots[slot].used) return {};
    return {slot, _slots[slot].generation};
  }

  // Harmless for a handle already removed.
  void Remove(Id id) {
    if (!Find(id)) return;
    Slot& s = _slots[id.slot];
    s.used = false;
    s.value = {};
    // Generation 0 means none: skip it when the count wraps.
    if (++s.generation == 0) s.generation = 1;
    _free.push_back(id.slot);
  }

  size_t Count() const { return _slots.size() - _free.size(); }

 private:
  struct Slot {
    Value value{};
    uint32_t generation = 1;
    bool used = false;
  };
  std::vector<Slot> _slots;
  std::vector<uint32_t> _free;
};

}  // namespace rf
