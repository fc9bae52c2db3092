#pragma once
// A standard allocator over RoutineFrames, for the routines' shared states
// (std::allocate_shared), so that starting a routine allocates nothing in steady play.
#include <cstddef>

#include "kernel/routine_frames.h"

namespace rf {

template <class T>
struct RoutineFrameAllocator {
  using value_type = T;
  RoutineFrameAllocator() = default;
  template <class U>
  RoutineFrameAllocator(const RoutineFrameAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(RoutineFrames::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { RoutineFrames::Give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const RoutineFrameAllocator<U>&) const {
    return true;
  }
};

}  // namespace rf
