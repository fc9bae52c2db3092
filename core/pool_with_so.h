#pragma once
// One program-wide pool per key object (compared by identity), first in, first out.
#include <algorithm>
#include <deque>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "base/internal_check.h"
#include "core/i_pool_object.h"
#include "core/pool_entry.h"

namespace rf {

// Thrown when a factory of PoolWithSO left its key's pool empty.
class PoolEmptyError : public std::logic_error {
 public:
  PoolEmptyError()
      : std::logic_error(
            "PoolWithSO.GetFromPool: the factory put nothing into the pool of its key, so there is "
            "nothing to hand out") {}
};

template <class Q, class T>
class PoolWithSO {
  static_assert(std::is_base_of_v<IPoolObject, T>, "pooled objects implement IPoolObject");

 public:
  struct PoolObj {
    const Q* Id;
    std::deque<PoolEntry<T>> List;
  };

  // The longest-waiting object of id, told OnExitPool. When id has none, onMissing() is
  // expected to create one and SetInPool it under id; it then passes through the pool and
  // is told OnExitPool too. Throws PoolEmptyError when onMissing put nothing in.
  template <class Factory>
  static T* GetFromPool(const Q* id, Factory&& onMissing) {
    if (!Find(id)) onMissing();
    PoolObj* record = Find(id);
    if (!record) throw PoolEmptyError();
    DropDestroyed(*record);
    if (record->List.empty()) {
      onMissing();
      record = Find(id);  // the factory may have added records, or cleared them all
      if (!record) throw PoolEmptyError();
      DropDestroyed(*record);
      if (record->List.empty()) throw PoolEmptyError();
    }
    T* object = record->List.front().Get();
    record->List.pop_front();
    RF_ASSERT(object);  // SetInPool keeps no null
    object->OnExitPool();
    return object;
  }

  static void SetInPool(const Q* id, T* object) {
    if (!object) return;
    object->OnEnterPool();
    PoolObj* record = Find(id);
    if (!record) {
      _pool.push_back(PoolObj{id, {}});
      _pool.back().List.emplace_back(object);
      return;
    }
    bool present = std::any_of(record->List.begin(), record->List.end(),
                               [object](const PoolEntry<T>& e) { return e.Get() == object && e.Alive(); });
    if (!present) record->List.emplace_back(object);
  }

  // Forgets every key and object; none of the objects is told.
  static void ForceClearAll() { _pool.clear(); }

  static size_t Count(const Q* id) {
    PoolObj* record = Find(id);
    if (!record) return 0;
    DropDestroyed(*record);
    return record->List.size();
  }

 private:
  static PoolObj* Find(const Q* id) {
    for (PoolObj& record : _pool) {
      if (record.Id == id) return &record;
    }
    return nullptr;
  }
  static void DropDestroyed(PoolObj& record) {
    std::erase_if(record.List, [](const PoolEntry<T>& e) { return !e.Alive(); });
  }

  static inline thread_local std::vector<PoolObj> _pool;  // one per pair of types and thread (a game a thread)
};

}  // namespace rf
