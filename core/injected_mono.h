#pragma once
// Base of every component that the scene's container injects. Its creation step hands it
// to the container, which fills its marked fields, subscribes its marked handlers and runs
// OnSyncStart, OnSyncAfterStart and the last-call routine, all before its first frame.
#include "kernel/behaviour.h"
#include "kernel/routine.h"

namespace rf {

class SignalBus;

class InjectedMono : public Behaviour {
  RF_CLASS(InjectedMono, Behaviour)

 protected:
  InjectedMono() = default;

  // A class that has its own creation or destruction step calls these first.
  void OnCreate() override;
  void OnDestroyed() override;

  // Fields and subscriptions are in place when this runs.
  virtual void OnSyncStart() {}
  virtual void OnSyncAfterStart() {}
  // Started after OnSyncAfterStart while the object is active; by default waits one frame.
  virtual Routine OnSyncLastCallRoutine();

  Ref<SignalBus> _signalBus;

 private:
  friend class MonoDI;
  void OnSyncStartInternal();
};

}  // namespace rf
