/*
 * Switches the object off as it enters the pool and on as it leaves.
 */
#include "samples/pool/pool_object_mono.h"

#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(PoolObjectMono, "PoolObjectMono") {}

void PoolObjectMono::OnEnterPool() { GetObject().SetActive(false); }

void PoolObjectMono::OnExitPool() { GetObject().SetActive(true); }

}  // namespace rf
