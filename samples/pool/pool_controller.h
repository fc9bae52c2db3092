#pragma once
// Space released: takes a PoolObjectMono from the program-wide pool (a new copy of
// ObjectTemplate when the pool is empty) and puts it back 2 seconds later.
#include "kernel/behaviour.h"
#include "kernel/template.h"

namespace rf {

class PoolObjectMono;

class PoolController : public Behaviour {
  RF_CLASS(PoolController, Behaviour)

 public:
  static constexpr float kLifetime = 2.0f;  // seconds of scaled time out of the pool

  Template ObjectTemplate;

 protected:
  void OnFrame() override;
  // The pool outlives the scene; it must not keep this scene's objects.
  void OnDestroyed() override;

 private:
  PoolObjectMono* NewObject();
  Routine ReturnLater(Ref<PoolObjectMono> object);
};

}  // namespace rf
