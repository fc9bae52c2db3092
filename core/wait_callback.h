#pragma once
// A parameterless callback and the engine object it is bound to.
#include <functional>
#include <type_traits>

#include "base/object.h"

namespace rf {

class WaitCallback {
 public:
  // Absent: no function at all.
  WaitCallback() = default;
  // A method of target, declared in its class or in a base of it.
  template <class Target, class C>
  WaitCallback(Target* target, void (C::*method)()) : _target(target) {
    static_assert(std::is_base_of_v<Object, Target>, "a callback is bound to an engine object");
    if (target && method) _call = [target, method] { (static_cast<C*>(target)->*method)(); };
  }
  // Any function, bound to target (which may be null: then it is bound to no object).
  WaitCallback(Object* target, std::function<void()> call) : _target(target), _call(std::move(call)) {}

  bool Present() const { return static_cast<bool>(_call); }
  bool Bound() const { return _target.WasSet(); }
  bool TargetAlive() const { return static_cast<bool>(_target); }
  Object* Target() const { return _target.Get(); }
  void Invoke() const { _call(); }

 private:
  Ref<Object> _target;
  std::function<void()> _call;
};

}  // namespace rf
