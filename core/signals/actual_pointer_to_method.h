#pragma once
// One subscription of the signal bus: a target object and one of its handler methods.
#include <memory>
#include <type_traits>

#include "base/class_info.h"
#include "base/guard.h"
#include "base/object.h"
#include "core/signals/method_id.h"

namespace rf {

class ActualPointerToMethod {
 public:
  // A handler of the target's description table.
  ActualPointerToMethod(Object& obj, const HandlerInfo& info)
      : _obj(static_cast<void*>(&obj)), _info(info), _life(obj.Life()), _class(&obj.Class()) {}

  // A member function of the target, declared in its class or in a base of it.
  template <class Target, class C, class S>
  ActualPointerToMethod(Target& obj, void (C::*method)(S))
      : _obj(static_cast<void*>(static_cast<C*>(&obj))), _info(method), _life(obj.Life()), _class(&obj.Class()) {
    static_assert(std::is_base_of_v<Object, Target>, "a handler's target is an engine object");
  }

  // Calls the method with the record; skips a destroyed target and a withdrawn
  // subscription. What the handler throws goes on to the caller, which guards a whole
  // dispatch at once (see SignalBus::Fire) and names the failing handler by LogFailure.
  void Call(const void* data) const {
    if (!_info || !_life->alive) return;  // the target is never null (see Sub)
    // The handler may move this entry; Call reads all it needs of it before the call.
    _info.Call(_obj, data);
  }
  // Logs the exception being handled as this handler's failure; only inside a catch block.
  [[gnu::cold]] void LogFailure(const char* signalName) const noexcept;

  // The very object obj (by address) and the same method.
  bool IsSame(const void* obj, const MethodId& info) const { return _obj == obj && _info == info; }
  // Makes the subscription call nothing; used while its list is being dispatched.
  void Withdraw() { _info = MethodId(); }
  bool Withdrawn() const { return !_info; }

 private:
  void* _obj;
  MethodId _info;
  std::shared_ptr<ObjectLife> _life;  // tells when the target has been destroyed
  const ClassInfo* _class;
};

}  // namespace rf
