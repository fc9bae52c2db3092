#pragma once
// The components that take one kind of step (per-frame, late per-frame, physics), in
// order of creation. A component whose class leaves that step to the default does
// nothing when called, so it is taken off the list after its first call.
#include <algorithm>
#include <vector>

#include "base/internal_check.h"
#include "kernel/component.h"

namespace rf {

class StepList {
 public:
  explicit StepList(unsigned char step) : _step(step) {}

  void Add(Component* component) {
    if (component->_idleSteps & _step) return;
    RF_ASSERT(std::find(_list.begin(), _list.end(), component) == _list.end());  // one call a step
    auto later = [](const Component* a, const Component* b) { return a->_sequence < b->_sequence; };
    _list.insert(std::upper_bound(_list.begin(), _list.end(), component, later), component);
  }
  void RemoveDead() {
    std::erase_if(_list, [](const Component* c) { return !c->IsAlive(); });
  }
  size_t Size() const { return _list.size(); }

  // Calls call(component) for each active and enabled component on the list.
  template <class Call>
  void Run(Call call) {
    bool idle = false;
    for (size_t i = 0; i < _list.size(); ++i) {
      Component* c = _list[i];
      if (!c->IsActiveAndEnabled()) continue;
      call(*c);
      idle |= (c->_idleSteps & _step) != 0;
    }
    if (idle) std::erase_if(_list, [this](const Component* c) { return (c->_idleSteps & _step) != 0; });
  }

 private:
  unsigned char _step;
  std::vector<Component*> _list;
};

}  // namespace rf
