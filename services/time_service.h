#pragma once
// Fans one update per frame out to every registered updater, in registration order.
#include <memory>

#include "services/i_updater.h"
#include "services/listener_list.h"

namespace rf {

class TimeService {
 public:
  TimeService() = default;
  TimeService(const TimeService&) = delete;
  TimeService& operator=(const TimeService&) = delete;

  // The same updater may be registered more than once, and is then updated as often.
  void Register(IUpdater& obj) { _list.Add(obj); }
  // Removes one registration; nothing happens when there is none.
  void UnRegister(IUpdater& obj) { _list.RemoveFirst(obj); }

  // Each updater receives the delta as the one before it left it; the caller's value
  // stays as it is.
  void UpdateFromMono(float deltaTime);

  // Expires when the service ends, for registrants that outlive it.
  std::weak_ptr<const void> Life() const { return _life; }

 private:
  ListenerList<IUpdater> _list;
  std::shared_ptr<const char> _life = std::make_shared<const char>();
};

}  // namespace rf
