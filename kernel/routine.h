#pragma once
// Routines: resumable procedures owned by a component, written as C++20 coroutines.
//
//   Routine Blink() {
//     co_await NextFrame{};
//     co_await WaitSeconds{0.5f};       // scaled game time
//     co_await WaitRealSeconds{1.0f};   // ignores the time scale
//   }
#include <coroutine>
#include <exception>
#include <memory>

#include "kernel/routine_frames.h"

namespace rf {

struct NextFrame {};
struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};

enum class WaitKind { None, Frame, Scaled, Real };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;
    double seconds = 0;
    std::exception_ptr failure;

    // Frames come from reused blocks: starting a routine in play allocates nothing.
    static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) {
      wait = WaitKind::Frame;
      return {};
    }
    std::suspend_always await_transform(WaitSeconds w) {
      wait = WaitKind::Scaled;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitRealSeconds w) {
      wait = WaitKind::Real;
      seconds = w.seconds;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = other._handle;
      other._handle = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(_handle); }
  Handle Release() {
    Handle h = _handle;
    _handle = {};
    return h;
  }

 private:
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

// Shared between the scheduler and the handles given to callers.
struct RoutineState {
  Routine::Handle handle;
  bool stopped = false;
  bool finished = false;
};

// Stops a routine or asks whether it still runs. Cheap to copy; outliving the routine is fine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  void Stop() {
    if (auto s = _state.lock()) s->stopped = true;
  }
  bool Running() const {
    auto s = _state.lock();
    return s && !s->stopped && !s->finished;
  }

 private:
  std::weak_ptr<RoutineState> _state;
};

}  // namespace rf
