/*
 * Finds the scene's container on demand and runs components through injection one at a time.
 * Instance caches the container and calls Init, which gathers the In candidates and starts the
 * systems. FixDependencies then processes a component or queues it, with _isInjecting telling
 * which.
 */
#include "core/mono_di.h"

#include <fmt/format.h>

#include "base/log.h"
#include "core/i_init_system.h"
#include "core/injected_mono.h"
#include "core/scene_object_utils.h"
#include "core/single_mono.h"
#include "kernel/class_builder.h"

namespace rf {
RF_DEFINE_CLASS(MonoDI, "MonoDI") {}

MonoDI* MonoDI::Instance(Engine& engine) {
  MonoDI* current = _instance.Get();
  // A cached container of another engine is not used; the search below replaces it.
  if (current && &current->GetEngine() == &engine) return current;
  MonoDI* found = engine.FindFirstActive<MonoDI>();
  _instance = Ref<MonoDI>(found);  // stored first: a lookup during Init returns it as it is
  if (found) found->Init();
  return found;
}

void MonoDI::Init() {
  if (_initialised) return;
  // Set before the work, so a nested call returns at once.
  _initialised = true;

  auto isBehaviour = [](const Component& c) { return c.Class().isBehaviour; };
  for (Component* c : GetObject().FindAllInChildren(isBehaviour, false)) {
    // InjectIn takes the first match, so this order gives System behaviours precedence over the
    // scene's SingleMono components.
    _toInject.emplace_back(c);
    if (dynamic_cast<SingleMono*>(c)) {
      Log::Error(
          fmt::format("{} on \"{}\" is a SingleMono in the System template: a SingleMono must not be put "
                      "in the System template; use a plain component there instead.",
                      c->Class().name, c->GetObject().Name()));
    }
  }
  for (SingleMono* single : SceneObjectUtils::Find<SingleMono>(GetEngine())) _toInject.emplace_back(single);

  auto isSystem = [](const Component& c) { return dynamic_cast<const IInitSystem*>(&c) != nullptr; };
  for (Component* c : GetObject().FindComponents(isSystem)) {
    Guard(*c, "OnInit", [c] { dynamic_cast<IInitSystem&>(*c).OnInit(); });
  }
  _toInject.emplace_back(&_signal);
}

void MonoDI::FixDependencies(InjectedMono& injectedMono) {
  // If A's OnSyncStart creates B, B waits here until A's steps are done, and the outer call then
  // processes it.
  if (_isInjecting) {
    _waitForInject.emplace_back(&injectedMono);
    return;
  }
  Process(injectedMono);
  while (!_waitForInject.empty()) {
    Ref<InjectedMono> next = std::move(_waitForInject.front());
    _waitForInject.pop_front();
    // A component destroyed while waiting yields null and is skipped.
    if (InjectedMono* component = next.Get()) Process(*component);
  }
}

void MonoDI::Process(InjectedMono& component) {
  // A failing step ends this component's processing; the container goes on with the next.
  _isInjecting = true;
  // The chain runs left to right, so handlers are subscribed only after the injection succeeded,
  // and OnSyncStart runs after both.
  Guard(component, "The injection", [&] { _generalInstaller.Inject(component, _toInject); }) &&
      Guard(component, "The subscription", [&] { _generalInstaller.SubscribeSignals(_signal, component); }) &&
      Guard(component, "OnSyncStart", [&] { component.OnSyncStart(); }) &&
      Guard(component, "OnSyncAfterStart", [&] { component.OnSyncStartInternal(); });
  _isInjecting = false;
}

void MonoDI::ClearObject(InjectedMono& injectedMono) { _generalInstaller.UnSubscribeSignals(_signal, injectedMono); }

void MonoDI::ClearAll() { _signal.Clear(); }

}  // namespace rf
