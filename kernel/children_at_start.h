#pragma once
// The children of a transform as they were when a walk over them began, kept on top of a
// stack the walker reuses: steps run during the walk may add, move or remove children
// without disturbing it, walks inside it push above it, and once the stack has grown no
// walk allocates.
#include <cstddef>
#include <vector>

#include "kernel/transform.h"

namespace rf {

class ChildrenAtStart {
 public:
  ChildrenAtStart(std::vector<Transform*>& stack, const Transform& parent) : _stack(stack), _begin(stack.size()) {
    stack.insert(stack.end(), parent.Children().begin(), parent.Children().end());
    _count = stack.size() - _begin;
  }
  ~ChildrenAtStart() { _stack.resize(_begin); }
  ChildrenAtStart(const ChildrenAtStart&) = delete;
  ChildrenAtStart& operator=(const ChildrenAtStart&) = delete;

  size_t Count() const { return _count; }
  // By index only: a walk inside this one may grow the stack and move its storage.
  Transform* operator[](size_t i) const { return _stack[_begin + i]; }

 private:
  std::vector<Transform*>& _stack;
  size_t _begin;
  size_t _count;
};

}  // namespace rf
