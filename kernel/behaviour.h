#pragma once
// Base of the game's and the framework's own components (as opposed to the engine's
// built-in ones), with the conveniences they use most.
#include "kernel/component.h"
#include "kernel/engine.h"

namespace rf {

class Behaviour : public Component {
  RF_CLASS(Behaviour, Component)

 public:
  RoutineHandle StartRoutine(Routine routine) { return GetEngine().StartRoutine(*this, std::move(routine)); }
  void StopAllRoutines() { GetEngine().StopRoutines(*this); }
  const Time& GetTime() const { return GetEngine().GetTime(); }
  Input& GetInput() const { return GetEngine().GetInput(); }
  void Destroy(SceneObject* object) const { GetEngine().Destroy(object); }
  void Destroy(Component* component) const { GetEngine().Destroy(component); }
};

}  // namespace rf
