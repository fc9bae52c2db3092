#pragma once
// The identity of a signal handler method, and how to call it.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "base/class_info.h"
#include "base/object.h"

namespace rf {

// A thunk that knows the method's class and parameter, plus the method's own bits (a member
// pointer, or the address of a description-table handler). Equal ids call the same method.
class MethodId {
 public:
  MethodId() = default;

  // A handler of a class's description table; the entry's address identifies it.
  explicit MethodId(const HandlerInfo& handler) : _thunk(&CallHandler) {
    const HandlerInfo* address = &handler;
    std::memcpy(_bits.data(), &address, sizeof address);
  }

  template <class C, class S>
  explicit MethodId(void (C::*method)(S)) : _thunk(&CallMember<C, S>) {
    static_assert(sizeof method <= sizeof(Bits), "member pointers of this size are not supported");
    std::memcpy(_bits.data(), &method, sizeof method);
  }

  explicit operator bool() const { return _thunk != nullptr; }
  bool operator==(const MethodId& other) const { return _thunk == other._thunk && _bits == other._bits; }

  // Calls the method on target (of the method's class) with signal (of its parameter type).
  // Reads this id before the call, so the id may move or vanish while the method runs.
  void Call(void* target, const void* signal) const { _thunk(target, _bits, signal); }

 private:
  using Bits = std::array<std::byte, 2 * sizeof(void*)>;
  using Thunk = void (*)(void* target, const Bits& bits, const void* signal);

  static void CallHandler(void* target, const Bits& bits, const void* signal) {
    const HandlerInfo* handler;
    std::memcpy(&handler, bits.data(), sizeof handler);
    handler->invoke(*static_cast<Object*>(target), signal);
  }

  // Every handler gets its own copy of the record: a parameter taken by value is one, and
  // one taken by const reference cannot change the record; a mutable reference gets a copy.
  template <class C, class S>
  static void CallMember(void* target, const Bits& bits, const void* signal) {
    void (C::*method)(S);
    std::memcpy(&method, bits.data(), sizeof method);
    using Signal = std::remove_cvref_t<S>;
    const Signal& record = *static_cast<const Signal*>(signal);
    if constexpr (std::is_lvalue_reference_v<S> && !std::is_const_v<std::remove_reference_t<S>>) {
      Signal copy(record);
      (static_cast<C*>(target)->*method)(copy);
    } else {
      (static_cast<C*>(target)->*method)(record);
    }
  }

  Thunk _thunk = nullptr;
  Bits _bits{};
};

}  // namespace rf
