#pragma once
// One program-wide pool per object type, first in, first out. The pool holds references
// only: it never creates or destroys what it holds.
#include <algorithm>
#include <deque>
#include <type_traits>

#include "base/internal_check.h"
#include "core/i_pool_object.h"
#include "core/pool_entry.h"

namespace rf {

template <class T>
class Pool {
  static_assert(std::is_base_of_v<IPoolObject, T>, "pooled objects implement IPoolObject");

 public:
  // The longest-waiting object, told OnExitPool; from an empty pool, what onMissing
  // returns (not told OnExitPool).
  template <class Factory>
  static T* GetFromPool(Factory&& onMissing) {
    DropDestroyed();
    if (_pool.empty()) return onMissing();
    T* object = _pool.front().Get();
    _pool.pop_front();
    RF_ASSERT(object);  // SetInPool keeps no null
    object->OnExitPool();
    return object;
  }

  // Tells the object OnEnterPool, and keeps it once however often it is put in.
  static void SetInPool(T* object) {
    if (!object) return;
    object->OnEnterPool();
    bool present = std::any_of(_pool.begin(), _pool.end(),
                               [object](const PoolEntry<T>& e) { return e.Get() == object && e.Alive(); });
    if (!present) _pool.emplace_back(object);
  }

  // Forgets every object; none of them is told.
  static void ForceClearAll() { _pool.clear(); }

  static size_t Count() {
    DropDestroyed();
    return _pool.size();
  }

 private:
  static void DropDestroyed() {
    std::erase_if(_pool, [](const PoolEntry<T>& e) { return !e.Alive(); });
  }

  static inline thread_local std::deque<PoolEntry<T>> _pool;  // one per type and thread (a game a thread)
};

}  // namespace rf
