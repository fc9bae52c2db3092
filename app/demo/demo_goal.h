#pragma once
// The demo scenes' goal: a trigger that reports a win when a body enters it.
#include "kernel/behaviour.h"
#include "kernel/scene_object.h"

namespace rf {

class DemoGoal : public Behaviour {
  RF_CLASS(DemoGoal, Behaviour)

 public:
  int Entries() const { return _entries; }

 protected:
  void OnTriggerBegin(Collider& other) override;

 private:
  std::string _outcome = "win";
  Ref<SceneObject> _target;  // only this object counts; none: any body
  int _entries = 0;
};

}  // namespace rf
