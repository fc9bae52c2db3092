#pragma once
// Per-class description tables: a class's name in level files, its base, its fields
// with their marks, its signal handlers and the methods that level data may bind to.
// The level loader and the injection container both read these tables.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rf {

class Object;
class Component;
class LoadContext;
template <class T>
class ClassBuilder;

// Where an injected field's value comes from; Data fields come only from level files.
// The marks are in the order the container applies their rules.
enum class FieldMark { Data, In, Get, GetChild, Find };
// Shape of an injected field: one reference, an array (std::vector), or the list type
// (std::list), which the container refuses.
enum class FieldShape { Single, Array, List };

struct FieldInfo {
  std::string name;
  FieldMark mark = FieldMark::Data;
  FieldShape shape = FieldShape::Single;
  // Reads the field from its level-file value; throws LevelError through the context.
  std::function<void(Object&, const nlohmann::json&, LoadContext&)> load;

  // For reference fields (marked or not): the element type.
  bool isReference = false;
  bool elementIsInterface = false;
  std::type_index elementType = typeid(void);
  // The object's type is the element type, derives from it or implements it.
  std::function<bool(const Object&)> isKind;
  // The object's run-time class is exactly the element type, or implements it when the
  // element type is an interface.
  std::function<bool(const Object&)> isExactOrImplements;
  std::function<void(Object&, Object*)> assign;                         // Single
  std::function<void(Object&, const std::vector<Object*>&)> assignAll;  // Array
};

struct HandlerInfo {
  std::string name;
  std::type_index signalType = typeid(void);
  // Calls the handler on the target with a pointer to a signal of signalType.
  std::function<void(Object&, const void*)> invoke;
};

struct MethodInfo {
  std::string name;
  std::function<void(Object&)> invoke;
};

class ClassInfo {
 public:
  std::string name;
  const ClassInfo* base = nullptr;
  std::type_index type = typeid(void);
  bool isBehaviour = false;                             // a game or framework class, not a built-in engine component
  std::function<std::unique_ptr<Component>()> factory;  // empty for abstract classes
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  std::vector<MethodInfo> methods;

  bool DerivesFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base) {
      if (c == &other) return true;
    }
    return false;
  }
  // Searches this class and its bases, own class first.
  const FieldInfo* FindField(const std::string& field) const;
  const MethodInfo* FindMethod(const std::string& method) const;
};

}  // namespace rf

// Declares a described class inside its body. Describe() lists its own members.
#define RF_CLASS(Self, Base)                                                    \
 public:                                                                        \
  using BaseClass = Base;                                                       \
  static const ::rf::ClassInfo& StaticClass();                                  \
  const ::rf::ClassInfo& Class() const override { return StaticClass(); }       \
                                                                                \
  /* Lists the class's own members; runs once, when the table is first used. */ \
  static void Describe(::rf::ClassBuilder<Self>& d);

// Defines the table in a source file; follow it with the body of Describe:
//   RF_DEFINE_CLASS(Rope, "Rope") { d.Field("_linkCount", &Rope::_linkCount); }
// Written at the start of a line in a library folder, it also puts the class in the
// folder's generated Register<Folder>Classes list, which reaches the table through
// ClassTable_<Self>() and so needs no header.
#define RF_DEFINE_CLASS(Self, Name)                                                           \
  const ::rf::ClassInfo& Self::StaticClass() {                                                \
    static const ::rf::ClassInfo info = ::rf::BuildClass<Self>(Name);                         \
    return info;                                                                              \
  }                                                                                           \
  [[maybe_unused]] const ::rf::ClassInfo& ClassTable_##Self() { return Self::StaticClass(); } \
  void Self::Describe([[maybe_unused]] ::rf::ClassBuilder<Self>& d)

namespace rf {

// The table of a described class that lives outside scenes: a name and a base, no fields.
template <class T>
ClassInfo PlainClass(const char* name) {
  ClassInfo info;
  info.name = name;
  info.type = typeid(T);
  info.base = &T::BaseClass::StaticClass();
  return info;
}

}  // namespace rf

// RF_DEFINE_CLASS for such a class; it needs no engine headers.
#define RF_DEFINE_PLAIN_CLASS(Self, Name)                             \
  const ::rf::ClassInfo& Self::StaticClass() {                        \
    static const ::rf::ClassInfo info = ::rf::PlainClass<Self>(Name); \
    return info;                                                      \
  }                                                                   \
  void Self::Describe(::rf::ClassBuilder<Self>&) {}
