#pragma once
// The root of everything the engine owns, and the weak handle that refers to it.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace rf {

class ClassInfo;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct ObjectLife {
  bool alive = true;
};

class Object {
 public:
  Object() : _life(std::make_shared<ObjectLife>()) {}
  virtual ~Object() { _life->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const ClassInfo& Class() const = 0;
  static const ClassInfo& StaticClass();

  bool IsAlive() const { return _life->alive; }
  const std::shared_ptr<ObjectLife>& Life() const { return _life; }

 protected:
  void MarkDestroyed() { _life->alive = false; }

 private:
  std::shared_ptr<ObjectLife> _life;
};

// Thrown when code reaches through a handle whose object has been destroyed.
class DestroyedObjectError : public std::logic_error {
 public:
  DestroyedObjectError() : std::logic_error("the object was destroyed or was never set") {}
};

// A weak handle: tests as none once its object is destroyed. T may be an interface
// that an object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Reset(ptr); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other.Raw()), _life(other.LifeBlock()) {}

  T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) throw DestroyedObjectError();
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  // True for a handle that was set to an object, whether or not it still lives.
  bool WasSet() const { return _life != nullptr; }

  T* Raw() const { return _ptr; }
  const std::shared_ptr<ObjectLife>& LifeBlock() const { return _life; }

 private:
  void Reset(T* ptr) {
    _ptr = ptr;
    _life = nullptr;
    if (!ptr) return;
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = ptr;
    } else {
      object = dynamic_cast<const Object*>(ptr);
    }
    if (object) _life = object->Life();
  }

  T* _ptr = nullptr;
  std::shared_ptr<ObjectLife> _life;
};

}  // namespace rf
