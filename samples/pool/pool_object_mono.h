#pragma once
// An object the pool sample hands out and takes back: hidden while it waits in the pool.
#include "core/i_pool_object.h"
#include "kernel/behaviour.h"

namespace rf {

class PoolObjectMono : public Behaviour, public IPoolObject {
  RF_CLASS(PoolObjectMono, Behaviour)

 public:
  void OnEnterPool() override;  // deactivates its object
  void OnExitPool() override;   // activates its object
};

}  // namespace rf
