#pragma once
// A part of a scene object. Built-in engine components and the game's behaviours share
// this base and its lifecycle steps; the engine calls the steps, nothing else should.
#include <vector>

#include "base/class_info.h"
#include "base/guard.h"
#include "base/math_types.h"
#include "base/object.h"

namespace rf {

class SceneObject;
class Transform;
class Engine;
class Collider;
struct Collision;

// A line in world space that the debug overlay draws for a component.
struct DebugLine {
  Vector3 from, to;
  Color color;
};

class Component : public Object {
  RF_CLASS(Component, Object)

 public:
  // Lines the debug overlay (F1) draws for this component, such as a path it follows.
  virtual void AppendDebugLines(std::vector<DebugLine>& /*out*/) const {}
  // Tells the load that placed it what it will build once it runs (bodies, rope links),
  // so a level past the limits is refused before any of it runs. Its fields are read.
  virtual void CountBuild(LoadContext& /*load*/) const {}
  // Its object moved to another layer; built-in components that hand the layer on hear it.
  virtual void OnLayerChanged() {}

  SceneObject& GetObject() const { return *_object; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsCreated() const { return _created; }

  template <class T>
  T* GetComponent() const;

 protected:
  // The lifecycle steps, in the game's vocabulary.
  virtual void OnCreate() {}  // once, when the object is first active in the hierarchy
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnFirstFrame() {}  // once, before the first per-frame step
  // The engine calls these only on components whose class overrides them: reaching a
  // default here takes the component off that step's list.
  virtual void OnFrame() { _idleSteps |= kFrameStep; }              // per-frame step
  virtual void OnLateFrame() { _idleSteps |= kLateFrameStep; }      // late per-frame step
  virtual void OnPhysicsStep() { _idleSteps |= kPhysicsStepStep; }  // before each world step
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnCollisionBegin(const Collision& /*collision*/) {}
  virtual void OnDestroyed() {}  // once, when the destruction takes effect

 private:
  friend class SceneObject;
  friend class Engine;
  friend class PhysicsWorld;
  friend class StepList;

  enum : unsigned char { kFrameStep = 1, kLateFrameStep = 2, kPhysicsStepStep = 4 };

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _enableCalled = false;  // the enable step ran and no disable step since
  bool _firstFrameDone = false;
  bool _destroyRequested = false;
  unsigned char _idleSteps = 0;      // steps this component's class leaves to the default
  unsigned long long _sequence = 0;  // order of creation, set by the engine
};

// A failing step names the component's class and its scene object.
std::string GuardName(const Component& component);

}  // namespace rf
