#include "kernel/routine_frames.h"

#include <array>
#include <new>
#include <vector>

namespace rf {
namespace {

constexpr std::size_t kClasses = RoutineFrames::kLargestKept / RoutineFrames::kStep;

// Set once the thread's lists are gone (a routine ended in a destructor that runs after
// them): from then on blocks come from and go to the heap directly. Plain, so it outlives them.
thread_local bool listsGone = false;

// The calling thread's lists; the blocks go back to the heap when the thread ends.
struct ThreadLists {
  std::array<std::vector<void*>, kClasses> free;
  ~ThreadLists() {
    listsGone = true;
    for (auto& list : free) {
      for (void* block : list) ::operator delete(block);
    }
  }
};

ThreadLists* Lists() {
  if (listsGone) return nullptr;
  thread_local ThreadLists lists;
  return &lists;
}

// 0 for sizes up to one step, and so on; kClasses for those the heap serves.
std::size_t ClassOf(std::size_t size) {
  if (size == 0 || size > RoutineFrames::kLargestKept) return kClasses;
  return (size - 1) / RoutineFrames::kStep;
}

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
  const std::size_t c = ClassOf(size);
  ThreadLists* lists = c == kClasses ? nullptr : Lists();
  if (!lists) return ::operator new(c == kClasses ? size : (c + 1) * kStep);
  auto& list = lists->free[c];
  if (list.empty()) return ::operator new((c + 1) * kStep);
  void* block = list.back();
  list.pop_back();
  return block;
}

void RoutineFrames::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t c = ClassOf(size);
  ThreadLists* lists = c == kClasses ? nullptr : Lists();
  if (!lists) {
    ::operator delete(block);
    return;
  }
  try {
    lists->free[c].push_back(block);
  } catch (...) {
    ::operator delete(block);  // no room to keep it: give it back to the heap
  }
}

std::size_t RoutineFrames::KeptOnThisThread() {
  std::size_t kept = 0;
  if (ThreadLists* lists = Lists()) {
    for (const auto& list : lists->free) kept += list.size();
  }
  return kept;
}

}  // namespace rf
