#pragma once
// Memory for routines' coroutine frames and their shared states, reused: a frame that
// starts a routine allocates nothing once a routine of that size has ended on this
// thread before. Blocks are kept by size (rounded up to a step) in lists of the calling
// thread, since several games may run at once, a thread each; the largest frames come
// from the heap as usual. A block may be given back on another thread than the one that
// took it; it then serves that thread.
#include <cstddef>

namespace rf {

class RoutineFrames {
 public:
  static constexpr std::size_t kStep = 64;
  static constexpr std::size_t kLargestKept = 4096;

  static void* Take(std::size_t size);
  static void Give(void* block, std::size_t size) noexcept;
  // Blocks kept for reuse on this thread (for tests).
  static std::size_t KeptOnThisThread();
};

}  // namespace rf
