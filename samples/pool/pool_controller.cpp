/*
 * Takes an object from a shared pool when space is released and starts a routine that returns it
 * after its lifetime. Each release has its own routine, so several objects can be out at once.
 */
#include "samples/pool/pool_controller.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/pool.h"
#include "kernel/class_builder.h"
#include "samples/pool/pool_object_mono.h"

namespace rf {

RF_DEFINE_CLASS(PoolController, "PoolController") { d.Field("ObjectTemplate", &PoolController::ObjectTemplate); }

void PoolController::OnFrame() {
  if (!GetInput().KeyReleased("space")) return;
  PoolObjectMono* object = Pool<PoolObjectMono>::GetFromPool([this] { return NewObject(); });
  if (object) StartRoutine(ReturnLater(object));
}

void PoolController::OnDestroyed() { Pool<PoolObjectMono>::ForceClearAll(); }

PoolObjectMono* PoolController::NewObject() {
  if (!ObjectTemplate) {
    Log::Error(fmt::format("PoolController on \"{}\" has no ObjectTemplate to copy.", GetObject().Name()));
    return nullptr;
  }
  SceneObject* copy = GetEngine().Instantiate(ObjectTemplate);
  auto* pooled = copy->GetComponent<PoolObjectMono>();
  if (!pooled) {
    Log::Error(
        fmt::format("The ObjectTemplate \"{}\" of PoolController carries no PoolObjectMono.", ObjectTemplate.Path()));
    // A copy without the component can never be pooled, so it is destroyed here and the caller
    // gets null.
    GetEngine().Destroy(copy);
  }
  return pooled;
}

// The Ref is held by value across the wait and looked up again afterwards, because the object may
// be destroyed in the meantime.
Routine PoolController::ReturnLater(Ref<PoolObjectMono> object) {
  co_await WaitSeconds{kLifetime};
  if (PoolObjectMono* alive = object.Get()) Pool<PoolObjectMono>::SetInPool(alive);
}

}  // namespace rf
