/*
 * Looks up classes by name, and fields and methods by name along a class's chain of bases. The
 * registry holds pointers to ClassInfo objects rather than copies, so a registered info has to
 * stay alive and in place.
 */
#include "base/class_info.h"

#include "base/class_registry.h"
#include "base/guard.h"
#include "base/object.h"

namespace rf {

const ClassInfo& Object::StaticClass() {
  static const ClassInfo info = [] {
    ClassInfo i;
    i.name = "Object";
    i.type = typeid(Object);
    return i;
  }();
  return info;
}

const FieldInfo* ClassInfo::FindField(const std::string& field) const {
  // Goes from the class itself up to its bases, so a derived class's field hides one of the same
  // name further up.
  for (const ClassInfo* c = this; c; c = c->base) {
    for (const auto& f : c->fields) {
      if (f.name == field) return &f;
    }
  }
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(const std::string& method) const {
  for (const ClassInfo* c = this; c; c = c->base) {
    for (const auto& m : c->methods) {
      if (m.name == method) return &m;
    }
  }
  return nullptr;
}

void ClassRegistry::Add(const ClassInfo& info) {
  auto [it, added] = _byName.emplace(info.name, &info);
  // Adding the same object again is harmless; only a different one under a taken name throws, and
  // the first entry stays.
  if (added || it->second == &info) return;
  throw DuplicateClassError("Two classes are named \"" + info.name +
                            "\": " + ReadableTypeName(it->second->type.name()) + " is registered under that name, so " +
                            ReadableTypeName(info.type.name()) +
                            " cannot be. Rename one of them in its RF_DEFINE_CLASS line.");
}

const ClassInfo* ClassRegistry::Find(const std::string& name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

}  // namespace rf
