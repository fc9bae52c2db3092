#pragma once
// The scene's injection container, on the root object of the System template. It has no
// creation step: the first injected component that looks it up initialises it.
#include <deque>
#include <vector>

#include "core/general_installer.h"
#include "core/signals/signal_bus.h"
#include "kernel/behaviour.h"

namespace rf {

class InjectedMono;

class MonoDI : public Behaviour {
  RF_CLASS(MonoDI, Behaviour)

 public:
  MonoDI() = default;

  // The container in use: the last one found while it lives, else the first active
  // container of the loaded scenes, initialised before it is returned. Null when none.
  static MonoDI* Instance(Engine& engine);

  // Injects, subscribes and hooks the component now, or queues it when another component
  // is being processed; the queue is drained before the first call returns.
  void FixDependencies(InjectedMono& injectedMono);
  // Withdraws the component's Sub handlers from the bus.
  void ClearObject(InjectedMono& injectedMono);
  // Empties the bus.
  void ClearAll();

  // The candidates for In fields: the System template's behaviours, then the scene's
  // SingleMono components, then the bus.
  const std::vector<Ref<Object>>& Injectables() const { return _toInject; }
  SignalBus& Signal() { return _signal; }

 private:
  void Init();
  void Process(InjectedMono& injectedMono);

  // The container in use, one per thread: verify plays several games at once, a thread each.
  static inline thread_local Ref<MonoDI> _instance;

  std::vector<Ref<Object>> _toInject;
  GeneralInstaller _generalInstaller;
  SignalBus _signal;
  bool _isInjecting = false;
  std::deque<Ref<InjectedMono>> _waitForInject;
  bool _initialised = false;
};

}  // namespace rf
