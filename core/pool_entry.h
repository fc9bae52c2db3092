#pragma once
// A pooled object and, for engine objects, whether it still lives.
#include <memory>

#include "base/object.h"

namespace rf {

template <class T>
class PoolEntry {
 public:
  explicit PoolEntry(T* object) : _object(object) {
    if (const Object* engineObject = dynamic_cast<const Object*>(object)) _life = engineObject->Life();
  }
  T* Get() const { return _object; }
  // Engine objects destroyed while they waited are never handed out again.
  bool Alive() const { return !_life || _life->alive; }

 private:
  T* _object;
  std::shared_ptr<ObjectLife> _life;
};

}  // namespace rf
