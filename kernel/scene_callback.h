#pragma once
// A method of a scene component that level data binds to a button's click or another
// scene callback: {"target": {"ref": ID}, "component": CLASS, "method": NAME}. The class
// and its method are checked when the file is read, the target once every object of the
// file exists.
#include <string>

#include "base/object.h"
#include "kernel/scene_object.h"

namespace rf {

class ClassInfo;
struct MethodInfo;

struct SceneCallback {
  Ref<SceneObject> target;
  const ClassInfo* component = nullptr;
  const MethodInfo* method = nullptr;

  // Calls the method on the target's first component of the class. A missing target or
  // component is a warning naming owner; a failing method is logged. Says if it ran.
  bool Invoke(const std::string& owner) const;
};

}  // namespace rf
