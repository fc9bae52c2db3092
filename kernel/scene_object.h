#pragma once
// A named object of a scene: active flag, layer, transform and ordered components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/component.h"
#include "kernel/transform.h"

namespace rf {

class SceneObject : public Object {
  RF_CLASS(SceneObject, Object)

 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Activation runs creation and enable steps inside this call; deactivation runs
  // disable steps and ends the routines of the object's behaviours.
  void SetActive(bool active);

  Transform& GetTransform() const { return *_transform; }
  Engine& GetEngine() const { return *_engine; }
  SceneObject* Parent() const;
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  bool IsDestroyRequested() const { return _destroyRequested; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The first component on this object that matches.
  Component* FindComponent(const std::function<bool(const Component&)>& match) const;
  std::vector<Component*> FindComponents(const std::function<bool(const Component&)>& match) const;
  // This object first, then its descendants depth-first in child order. Without
  // includeInactive, inactive objects are skipped together with their subtrees.
  Component* FindInChildren(const std::function<bool(const Component&)>& match, bool includeInactive) const;
  std::vector<Component*> FindAllInChildren(const std::function<bool(const Component&)>& match,
                                            bool includeInactive) const;
  // The same, added to the end of out (which keeps its room between calls).
  void AppendAllInChildren(const std::function<bool(const Component&)>& match, bool includeInactive,
                           std::vector<Component*>& out) const;
  // This object, then its parent, and so on up.
  Component* FindInParents(const std::function<bool(const Component&)>& match) const;

  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(Cast<T>(FindComponent(Is<T>)));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return CastAll<T>(FindComponents(Is<T>));
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return Cast<T>(FindInChildren(Is<T>, includeInactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return CastAll<T>(FindAllInChildren(Is<T>, includeInactive));
  }
  template <class T>
  T* GetComponentInParent() const {
    return Cast<T>(FindInParents(Is<T>));
  }

  template <class T>
  static bool Is(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }

 private:
  friend class Engine;
  friend class Component;
  Component* Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  // The only code that edits parent and child links: Link puts the object last among
  // parent's children, or among the roots; Unlink takes it out of either.
  void Link(SceneObject* parent);
  void Unlink();
  // Debug builds stop at once when the links around this object disagree.
  void CheckLinks() const;

  template <class T>
  static T* Cast(Component* c) {
    return c ? dynamic_cast<T*>(c) : nullptr;
  }
  template <class T>
  static std::vector<T*> CastAll(const std::vector<Component*>& all) {
    std::vector<T*> out;
    out.reserve(all.size());
    for (Component* c : all) out.push_back(dynamic_cast<T*>(c));
    return out;
  }

  Engine* _engine;
  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyRequested = false;
  bool _keepAcrossLoads = false;
  int _scene = 0;  // generation of the scene it belongs to
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}

}  // namespace rf
