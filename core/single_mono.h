#pragma once
// A scene-level single instance: injected like any component, and offered to the In
// fields of others when it is active in the scene as the container initialises. It
// belongs in a level's scene, never in the System template.
#include "core/injected_mono.h"

namespace rf {

class SingleMono : public InjectedMono {
  RF_CLASS(SingleMono, InjectedMono)

 protected:
  SingleMono() = default;
};

}  // namespace rf
