#pragma once
// The one entry point for level analytics: forwards each report to the installed
// providers, the progression SDK's first, then the event SDK's. Of the reports that end
// a level (finish, fail, restart) only the first in the handler's life goes out, so a
// scene reports at most one ending; level starts always go out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/i_init_system.h"
#include "kernel/behaviour.h"
#include "services/i_analytics.h"

namespace rf {

class AnalyticsHandler : public Behaviour, public IInitSystem {
  RF_CLASS(AnalyticsHandler, Behaviour)

 public:
  AnalyticsHandler() = default;

  // Called by the container: clears the ending guard and builds the providers, which
  // write to the engine's data folder.
  void OnInit() override;

  void LevelStart(int32_t index);
  void LevelFinish(int32_t index, int32_t totalSeconds);
  void LevelFail(int32_t index, int32_t totalSeconds);
  void Restart(int32_t index, int32_t totalSeconds);
  // A replay's start and ends, forwarded like the level's own (the ends under the same
  // guard) to the providers that report replays.
  void ReplayStart(int32_t index);
  void ReplayFinish(int32_t index, int32_t totalSeconds);
  void ReplayFail(int32_t index, int32_t totalSeconds);
  // Forwarded to every provider, without the ending guard.
  void CustomEvent(const std::string& id);

 private:
  // Forwards one ending report unless one went out already.
  template <class Report>
  void SendTransition(Report report);

  std::vector<std::unique_ptr<IAnalytics>> _providers;
  bool _wasSentTransition = false;
};

}  // namespace rf
