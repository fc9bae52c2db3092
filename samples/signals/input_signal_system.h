#pragma once
// Fires InputSignalData on the scene's bus in every frame in which any key is held.
#include "core/injected_mono.h"

namespace rf {

class InputSignalSystem : public InjectedMono {
  RF_CLASS(InputSignalSystem, InjectedMono)

 protected:
  void OnFrame() override;
};

}  // namespace rf
