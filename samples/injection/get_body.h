#pragma once
// Shows a Get field: the container hands it the rigid body of its own object, and its
// first frame logs that object's name.
#include "core/injected_mono.h"
#include "kernel/physics/body.h"

namespace rf {

class GetBody : public InjectedMono {
  RF_CLASS(GetBody, InjectedMono)

 protected:
  void OnFirstFrame() override;

 private:
  Ref<Body> _rigidbody;
};

}  // namespace rf
