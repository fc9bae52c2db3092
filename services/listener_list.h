#pragma once
// The registered listeners of a service, in registration order, duplicates allowed.
// Listeners that are engine objects are passed over once destroyed, so one that forgot
// to unregister is never reached after its end.
#include <cstddef>
#include <memory>
#include <vector>

#include "base/guard.h"
#include "base/object.h"

namespace rf {

template <class T>
class ListenerList {
 public:
  void Add(T& listener) {
    Entry entry{&listener, {}, false};
    if (auto* object = dynamic_cast<const Object*>(&listener)) {
      entry.life = object->Life();
      entry.tracked = true;
    }
    _entries.push_back(std::move(entry));
  }

  // Removes the first live entry of that listener; nothing happens when there is none.
  void RemoveFirst(const T& listener) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if (it->listener == &listener && Live(*it)) {
        _entries.erase(it);
        return;
      }
    }
  }

  size_t Size() const { return _entries.size(); }

  // Calls call(listener) for each entry by index while the index is below the current
  // length, read again before every step: a listener added during the pass is reached
  // in it, and one removed during it shifts the ones after it. A failing call is logged
  // as an error naming the listener and `method`, and the pass goes on.
  template <class Call>
  void ForEach(const char* method, Call call) {
    if (_passes == 0) Prune();
    ++_passes;
    struct PassEnd {
      int& passes;
      ~PassEnd() { --passes; }
    } end{_passes};
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (!Live(_entries[i])) continue;
      T* listener = _entries[i].listener;
      Guard(ListenerName{listener}, method, [&] { call(*listener); });
    }
  }

 private:
  // A listener that is an engine object is named by its class.
  struct ListenerName {
    T* listener;
    friend std::string GuardName(const ListenerName& n) {
      auto* object = dynamic_cast<const Object*>(n.listener);
      return object ? GuardName(*object) : std::string("a listener");
    }
  };
  struct Entry {
    T* listener;
    std::weak_ptr<ObjectLife> life;
    bool tracked;
  };

  static bool Live(const Entry& entry) {
    if (!entry.tracked) return true;
    auto life = entry.life.lock();
    return life && life->alive;
  }
  void Prune() {
    std::erase_if(_entries, [](const Entry& e) { return !Live(e); });
  }

  std::vector<Entry> _entries;
  int _passes = 0;  // prune only outside a pass, so that indices stay put within one
};

}  // namespace rf
