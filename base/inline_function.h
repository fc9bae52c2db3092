#pragma once
// A move-only callable kept inside the object itself, never on the heap: what the frame's
// hot paths hold where a std::function would allocate for any capture larger than two
// words. A callable larger than the capacity does not compile, so a caller learns at once
// instead of allocating quietly.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace rf {

template <class Signature, std::size_t Capacity>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  template <class F>
  static constexpr bool kCallable =
      !std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

 public:
  InlineFunction() = default;
  InlineFunction(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<kCallable<F>>>
  InlineFunction(F&& f) {
    Emplace(std::forward<F>(f));
  }
  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const { return _ops != nullptr; }
  // Calling an empty one is a programming fault, as with std::function.
  R operator()(Args... args) const { return _ops->call(_storage, std::forward<Args>(args)...); }
  // Destroys the callable (and what it captured) now.
  void Reset() {
    if (!_ops) return;
    _ops->destroy(_storage);
    _ops = nullptr;
  }

 private:
  struct Ops {
    R (*call)(void*, Args&&...);
    void (*relocate)(void* from, void* to);  // moves into `to`, then destroys `from`
    void (*destroy)(void*);
  };

  template <class F>
  static constexpr Ops kOps = {
      [](void* f, Args&&... args) -> R { return (*static_cast<F*>(f))(std::forward<Args>(args)...); },
      [](void* from, void* to) {
        ::new (to) F(std::move(*static_cast<F*>(from)));
        static_cast<F*>(from)->~F();
      },
      [](void* f) { static_cast<F*>(f)->~F(); },
  };

  template <class F>
  void Emplace(F&& f) {
    using Stored = std::decay_t<F>;
    static_assert(sizeof(Stored) <= Capacity, "the callable's captures do not fit: capture less or raise the capacity");
    static_assert(alignof(Stored) <= alignof(std::max_align_t), "the callable needs a stricter alignment");
    static_assert(std::is_nothrow_move_constructible_v<Stored>, "the callable must move without throwing");
    if constexpr (std::is_constructible_v<bool, const Stored&> && !std::is_class_v<Stored>) {
      if (!f) return;  // a null function pointer stays empty
    }
    ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(f));
    _ops = &kOps<Stored>;
  }

  void TakeFrom(InlineFunction& other) noexcept {
    if (!other._ops) return;
    other._ops->relocate(other._storage, _storage);
    _ops = std::exchange(other._ops, nullptr);
  }

  alignas(std::max_align_t) mutable std::byte _storage[Capacity];
  const Ops* _ops = nullptr;
};

}  // namespace rf
