#pragma once
// Moves its own object by the keys of each InputSignalData it receives.
#include "core/injected_mono.h"
#include "samples/signals/input_signal_data.h"

namespace rf {

class PlayerSignalController : public InjectedMono {
  RF_CLASS(PlayerSignalController, InjectedMono)

 public:
  // Subscribed by the container.
  void OnInputData(InputSignalData obj);
};

}  // namespace rf
