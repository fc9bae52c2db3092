#pragma once
// Component helpers that act on the component's scene object.
#include "kernel/scene_object.h"

namespace rf::ComponentExtensionMethods {

// A new T on the component's object.
template <class T>
T* AddComponent(const Component& component) {
  return component.GetObject().AddComponent<T>();
}

// The T already on the component's object, otherwise a new one.
template <class T>
T* GetOrAddComponent(const Component& component) {
  if (T* found = component.GetObject().GetComponent<T>()) return found;
  return component.GetObject().AddComponent<T>();
}

// Whether the component's object has a T that is not destroyed.
template <class T>
bool HasComponent(const Component& component) {
  return component.GetObject().GetComponent<T>() != nullptr;
}

}  // namespace rf::ComponentExtensionMethods
