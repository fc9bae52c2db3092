#pragma once
// The scene's signal bus: handlers subscribe under a record type; Fire calls every handler
// of exactly that type, synchronously, in subscription order, each with its own copy.
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "base/class_info.h"
#include "base/internal_check.h"
#include "base/object.h"
#include "core/signals/actual_pointer_to_method.h"
#include "core/signals/i_signal.h"

namespace rf {

class SignalBus : public Object {
  RF_CLASS(SignalBus, Object)

 public:
  SignalBus() = default;
  ~SignalBus() override;

  // Subscribes target's method under the type of its parameter (T, when given, must be
  // that type). The bus skips the handler once the target has been destroyed.
  template <class T = void, class Target, class C, class S>
  SignalBus& Sub(Target* target, void (C::*method)(S)) {
    using Signal = CheckedSignal<T, S, Target, C>;
    if (!target) return RefuseNullTarget("Sub");
    return Add(typeid(Signal), ActualPointerToMethod(*target, method));
  }
  // Removes every subscription of that very target and method.
  template <class T = void, class Target, class C, class S>
  SignalBus& UnSub(Target* target, void (C::*method)(S)) {
    using Signal = CheckedSignal<T, S, Target, C>;
    if (!target) return RefuseNullTarget("UnSub");
    return Remove(typeid(Signal), static_cast<const void*>(static_cast<const C*>(target)), MethodId(method));
  }

  // A handler of obj's description table; type must be the handler's signal type. A
  // subscription that is already present is added again.
  SignalBus& Sub(std::type_index type, Object& obj, const HandlerInfo& info);
  SignalBus& UnSub(std::type_index type, const Object& obj, const HandlerInfo& info);

  // Calls every handler of exactly T. Handlers subscribed while this dispatch runs are
  // called from the next one on; handlers withdrawn while it runs are not called.
  template <SignalRecord T>
  [[gnu::always_inline]] SignalBus& Fire(const T& data) {  // inlined: the try below would stop that
    static const size_t slot = SlotOf(typeid(T));
    Subscribers* found = slot < _bySlot.size() ? _bySlot[slot] : nullptr;
    Subscribers& subs = found ? *found : GetList(typeid(T));
    FiringScope firing(subs);
    // The list neither moves nor grows while it is dispatched (see Add), so the walk keeps
    // its bounds in hand. Each handler receives its own copy (see MethodId); none can
    // change data. One guard around the walk instead of one per handler: a handler that
    // throws is logged, and the walk goes on with the next one.
    const ActualPointerToMethod* const end = subs.list.data() + subs.list.size();
    for (const ActualPointerToMethod* h = subs.list.data(); h < end; ++h) {
      try {
        for (; h < end; ++h) h->Call(&data);
      } catch (...) {
        h->LogFailure(typeid(T).name());
      }
    }
    return *this;
  }

  // Removes every type with its subscriptions.
  void Clear();
  void Dispose() { Clear(); }

  // Subscriptions under type, destroyed targets included.
  size_t SubscriptionCount(std::type_index type) const;

 private:
  struct Subscribers {
    std::type_index type;
    std::vector<ActualPointerToMethod> list;
    std::vector<ActualPointerToMethod> added;  // subscribed while list was being dispatched
    int firing = 0;                            // dispatches of this list in progress
    bool changed = false;                      // entries were withdrawn or added while firing; settle afterwards
  };

  class FiringScope {
   public:
    explicit FiringScope(Subscribers& subs) : _subs(subs) { ++_subs.firing; }
    ~FiringScope() {
      RF_ASSERT(_subs.firing > 0);
      if (--_subs.firing == 0 && _subs.changed) Settle(_subs);
    }
    FiringScope(const FiringScope&) = delete;
    FiringScope& operator=(const FiringScope&) = delete;

   private:
    Subscribers& _subs;
  };

  // The record type of a handler that takes S, checked against the T a caller named.
  template <class T, class S, class Target, class C>
  struct HandlerSignal {
    using type = std::remove_cvref_t<S>;
    static_assert(std::is_void_v<T> || std::is_same_v<T, type>, "the handler's parameter is not that signal type");
    static_assert(std::is_base_of_v<ISignal, type>, "a handler takes one signal record");
    static_assert(std::is_base_of_v<Object, Target>, "a handler's target is an engine object");
    static_assert(std::is_convertible_v<Target*, C*>, "the method is not a member of the target");
  };
  template <class T, class S, class Target, class C>
  using CheckedSignal = typename HandlerSignal<T, S, Target, C>::type;

  // The list of type, added empty when the type has none.
  Subscribers& GetList(std::type_index type);
  const Subscribers* FindList(std::type_index type) const;
  // A small number for each record type, the same in every bus of the program, so that
  // Fire finds its list by index.
  static size_t SlotOf(std::type_index type);
  // Drops the withdrawn entries and appends the added ones, once no dispatch walks the list.
  static void Settle(Subscribers& subs);
  SignalBus& Add(std::type_index type, ActualPointerToMethod handler);
  SignalBus& Remove(std::type_index type, const void* obj, const MethodId& info);
  SignalBus& RefuseNullTarget(const char* operation);

  std::vector<std::unique_ptr<Subscribers>> _dictionary;  // in order of first use
  std::vector<Subscribers*> _bySlot;                      // the same lists by their type's slot
};

}  // namespace rf
