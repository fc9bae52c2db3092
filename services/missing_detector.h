#pragma once
// Notices when the game went more than a second without an update (it was in the
// background, closed or stalled) and tells its handlers how long the absence lasted.
// The moment of the last update is kept in a save store, so the first update of a run
// reports the time since the previous run's last one.
#include <cstdint>
#include <functional>
#include <memory>

#include "services/date_time.h"
#include "services/i_missing_handler.h"
#include "services/i_updater.h"
#include "services/listener_list.h"

namespace rf {

class SavableAPI;
class TimeService;

class MissingDetector : public IUpdater {
 public:
  using Clock = std::function<DateTime()>;

  // Registers itself with the time service, and unregisters when it ends (unless the
  // service ended first). The store must outlive the detector. The clock is the
  // device's local one unless another is given.
  MissingDetector(SavableAPI& savableApi, TimeService& timeService, uint16_t saveId, Clock clock = LocalNow);
  ~MissingDetector() override;
  MissingDetector(const MissingDetector&) = delete;
  MissingDetector& operator=(const MissingDetector&) = delete;

  // The same handler may be registered more than once, and is then told as often.
  void Register(IMissingHandler& handler) { _list.Add(handler); }
  void UnRegister(IMissingHandler& handler) { _list.RemoveFirst(handler); }

  // Compares now with the stored moment of the last update (the delta is not used),
  // reports a gap of more than one second, and stores now.
  void OnUpdate(float& deltaTime) override;

 private:
  void FireMissingEvent(double secondsMissing);

  SavableAPI& _savableApi;
  TimeService* _timeService;
  std::weak_ptr<const void> _timeServiceLife;
  uint16_t _id;
  Clock _clock;
  ListenerList<IMissingHandler> _list;
};

}  // namespace rf
