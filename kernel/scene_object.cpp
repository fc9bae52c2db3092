/*
 * Keeps an object's components, its place in the tree and its active state. The tree itself lives
 * in the transforms: parent and child links are theirs, while the engine lists the objects without
 * a parent. SetParent moves an object by Unlink, then Link, and leaves starting or stopping it to
 * the engine afterwards. The searches walk components in the order they were added and children in
 * their listed order.
 */
#include "kernel/scene_object.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/internal_check.h"
#include "base/log.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"

namespace rf {

RF_DEFINE_CLASS(SceneObject, "SceneObject") {}

SceneObject::SceneObject(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  // Set by hand because the transform does not go through Attach, so the engine gets no
  // ComponentAdded for it.
  transform->_object = this;
  _transform = transform.get();
  _components.push_back(std::move(transform));
}

// The transform was added first and so goes last; the other components still have it while they
// are destroyed.
SceneObject::~SceneObject() {
  // Components go first, last added first, so a collider leaves before its body.
  while (!_components.empty()) _components.pop_back();
}

void SceneObject::SetLayer(int layer) {
  const int was = _layer;
  _layer = std::clamp(layer, 0, 31);
  // Compared after clamping: on layer 31, asking for 40 changes nothing and notifies no component.
  if (_layer == was) return;
  for (auto& c : _components) c->OnLayerChanged();
}

SceneObject* SceneObject::Parent() const { return _transform->_parent ? &_transform->_parent->GetObject() : nullptr; }

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
  // Under an inactive parent only the wish is stored; the object's effective state does not
  // change, so the engine has nothing to do.
  if (!parentActive) return;
  if (active) {
    _engine->Activate(*this);
  } else {
    _engine->Deactivate(*this);
  }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == Parent()) return;
  // Starts at the new parent itself, so parenting an object to itself is refused too. It comes
  // before any change, so a throw leaves the tree as it was.
  for (SceneObject* p = parent; p; p = p->Parent()) {
    if (p == this) throw std::invalid_argument("an object cannot become its own descendant");
  }
  // The world pose and active state must be read here, while the old parent still counts towards
  // them.
  Vector3 position = _transform->Position();
  Quaternion rotation = _transform->Rotation();
  Vector3 scale = _transform->LossyScale();
  bool wasActive = _activeInHierarchy;
  _engine->TreeChanged();

  Unlink();
  Link(parent);
  if (keepWorldPose) {
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    // Only a local scale can be set, so the parent's share is divided out: world scale 2 under a
    // parent of scale 4 becomes 0.5.
    Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3(1, 1, 1);
    _transform->SetLocalScale(scale / parentScale);
  } else {
    // The local values stay as they are, so the object moves in the world with its new parent.
    _transform->Changed();
  }

  // Done last, so whatever the engine runs sees the finished tree. An object active both before
  // and after is neither stopped nor started again.
  bool nowActive = _activeSelf && (!parent || parent->ActiveInHierarchy());
  if (nowActive && !wasActive) _engine->Activate(*this);
  if (!nowActive && wasActive) _engine->Deactivate(*this);
}

void SceneObject::Link(SceneObject* parent) {
  _transform->ForgetWorld();
  RF_ASSERT(!_transform->_parent);  // unlinked first
  if (parent) {
    _transform->_parent = parent->_transform;
    parent->_transform->_children.push_back(_transform);
    // A child takes its scene and its keep-across-loads mark from the parent; a root keeps those
    // it had.
    _scene = parent->_scene;
    _keepAcrossLoads = parent->_keepAcrossLoads;
  } else {
    _engine->AddRoot(this);
  }
  CheckLinks();
}

// Leaves the object neither a child nor a root, a state CheckLinks would reject. So only the old
// parent is checked here, and Link must follow to make the object whole again.
void SceneObject::Unlink() {
  _transform->ForgetWorld();
  if (Transform* old = _transform->_parent) {
    std::erase(old->_children, _transform);
    _transform->_parent = nullptr;
    old->GetObject().CheckLinks();
  } else {
    _engine->RemoveRoot(this);
  }
}

// Checks both directions of the links around this one object: its parent or root entry, its
// ancestors and its direct children. It aborts on the first mismatch, and with NDEBUG it does
// nothing.
void SceneObject::CheckLinks() const {
#ifndef NDEBUG
  auto fail = [this](const std::string& what) {
    Log::Error("The scene tree is broken: \"" + _name + "\" " + what + ".");
    std::abort();
  };
  const Transform* parent = _transform->_parent;
  const std::vector<SceneObject*> roots = _engine->Roots();
  const auto asRoot = std::count(roots.begin(), roots.end(), this);
  if (parent) {
    if (std::count(parent->_children.begin(), parent->_children.end(), _transform) != 1) {
      fail("is not among its parent's children exactly once");
    }
    // The parent link and the root list exclude each other; Link and Unlink touch one or the
    // other.
    if (asRoot != 0) fail("has a parent and is a root as well");
    for (const Transform* p = parent; p; p = p->_parent) {
      if (p == _transform) fail("is its own ancestor");
    }
  } else if (asRoot != 1) {
    fail("has no parent but is not a root exactly once");
  }
  std::vector<const Transform*> seen;
  for (const Transform* child : _transform->_children) {
    if (child->_parent != _transform) fail("lists a child whose parent is another object");
    if (std::find(seen.begin(), seen.end(), child) != seen.end()) fail("lists a child twice");
    seen.push_back(child);
  }
#endif
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set before the engine hears of the component, so it can reach its object from
  // then on.
  raw->_object = this;
  _components.push_back(std::move(component));
  _engine->ComponentAdded(*raw);
  // The pointer stays good as more components are added, since the list moves only the owning
  // pointers.
  return raw;
}

Component* SceneObject::FindComponent(const std::function<bool(const Component&)>& match) const {
  for (const auto& c : _components) {
    // Components no longer alive can still be in the list, so they are skipped before match sees
    // them.
    if (c->IsAlive() && match(*c)) return c.get();
  }
  return nullptr;
}

std::vector<Component*> SceneObject::FindComponents(const std::function<bool(const Component&)>& match) const {
  std::vector<Component*> out;
  for (const auto& c : _components) {
    if (c->IsAlive() && match(*c)) out.push_back(c.get());
  }
  return out;
}

Component* SceneObject::FindInChildren(const std::function<bool(const Component&)>& match, bool includeInactive) const {
  // An inactive object ends the search for its whole branch.
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  // Depth first: the object itself, then each child's full branch before the next child.
  if (Component* c = FindComponent(match)) return c;
  for (Transform* child : _transform->_children) {
    if (Component* c = child->GetObject().FindInChildren(match, includeInactive)) return c;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::FindAllInChildren(const std::function<bool(const Component&)>& match,
                                                       bool includeInactive) const {
  std::vector<Component*> out;
  AppendAllInChildren(match, includeInactive, out);
  return out;
}

// Fills one shared list through the recursion, in the same order FindInChildren searches, so its
// first entry is what that would return.
void SceneObject::AppendAllInChildren(const std::function<bool(const Component&)>& match, bool includeInactive,
                                      std::vector<Component*>& out) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& c : _components) {
    if (c->IsAlive() && match(*c)) out.push_back(c.get());
  }
  for (Transform* child : _transform->_children) child->GetObject().AppendAllInChildren(match, includeInactive, out);
}

Component* SceneObject::FindInParents(const std::function<bool(const Component&)>& match) const {
  // Begins with the object itself and ignores whether the objects on the way are active.
  for (const SceneObject* o = this; o; o = o->Parent()) {
    if (Component* c = o->FindComponent(match)) return c;
  }
  return nullptr;
}

// Settles this object alone from its own wish and its parent's answer: wanting to be active under
// an inactive parent gives false. Children are not updated, so they need their own call after it.
void SceneObject::RefreshActiveInHierarchy() {
  _activeInHierarchy = _activeSelf && (!Parent() || Parent()->ActiveInHierarchy());
}

}  // namespace rf
