/*
 * Ties a component's creation and destruction to its engine's MonoDI. OnCreate hands it to
 * FixDependencies, which later calls back OnSyncStart and OnSyncStartInternal; OnDestroyed
 * withdraws its handlers.
 */
#include "core/injected_mono.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/mono_di.h"
#include "core/signals/signal_bus.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(InjectedMono, "InjectedMono") { d.In("_signalBus", &InjectedMono::_signalBus); }

void InjectedMono::OnCreate() {
  MonoDI* container = MonoDI::Instance(GetEngine());
  if (!container) {
    Log::Error(fmt::format("{} on \"{}\" found no active MonoDI in the loaded scenes, so it is not injected.",
                           Class().name, GetObject().Name()));
    return;
  }
  // May return before this component is injected, when another is being processed.
  container->FixDependencies(*this);
}

void InjectedMono::OnDestroyed() {
  if (MonoDI* container = MonoDI::Instance(GetEngine())) container->ClearObject(*this);
}

Routine InjectedMono::OnSyncLastCallRoutine() { co_await NextFrame{}; }

void InjectedMono::OnSyncStartInternal() {
  OnSyncAfterStart();
  // Checked after OnSyncAfterStart, which may have deactivated the object.
  if (GetObject().ActiveInHierarchy()) StartRoutine(OnSyncLastCallRoutine());
}

}  // namespace rf
