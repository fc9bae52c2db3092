#pragma once
// Drives its own TimeService from the engine's per-frame step with the frame's scaled
// delta (zero while the time scale is zero).
#include "kernel/behaviour.h"
#include "services/time_service.h"

namespace rf {

class TimeServiceMono : public Behaviour {
  RF_CLASS(TimeServiceMono, Behaviour)

 public:
  TimeServiceMono() = default;

  void Register(IUpdater& obj) { _timeService.Register(obj); }
  void UnRegister(IUpdater& obj) { _timeService.UnRegister(obj); }
  // For services built on it, such as a MissingDetector. It ends with this component.
  TimeService& Service() { return _timeService; }

 protected:
  void OnFrame() override;

 private:
  TimeService _timeService;
};

}  // namespace rf
