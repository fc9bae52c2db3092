#pragma once
// Builds a class's description table. Include it only in the source file that defines
// the table (after RF_DEFINE_CLASS); headers need only class_info.h.
#include <climits>
#include <limits>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/class_info.h"
#include "base/math_types.h"
#include "base/object.h"
#include "kernel/behaviour.h"
#include "kernel/load_context.h"
#include "kernel/scene_callback.h"
#include "kernel/scene_object.h"
#include "kernel/template.h"

namespace rf {

// How a field's level-file value becomes the field.
template <class T, class = void>
struct FieldCodec;

std::string JsonKind(const nlohmann::json& value);

template <>
struct FieldCodec<bool> {
  static void Read(bool& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false, got " + JsonKind(j));
    out = j.get<bool>();
  }
};

// A whole number within [min, max], or a failure naming the range.
long long ReadWhole(const nlohmann::json& j, long long min, long long max, LoadContext& ctx);
// A finite decimal number within the level limits.
double ReadNumber(const nlohmann::json& j, LoadContext& ctx);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) {
    using Limits = std::numeric_limits<T>;
    constexpr long long max = Limits::max() > LLONG_MAX ? LLONG_MAX : static_cast<long long>(Limits::max());
    out = static_cast<T>(ReadWhole(j, static_cast<long long>(Limits::min()), max, ctx));
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) {
    out = static_cast<T>(ReadWhole(j, INT_MIN, INT_MAX, ctx));
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx) { out = static_cast<T>(ReadNumber(j, ctx)); }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a text, got " + JsonKind(j));
    out = j.get<std::string>();
  }
};

void ReadVector(float* out, int size, const nlohmann::json& j, LoadContext& ctx);
// A number (or each number of a list) within [min, max].
void CheckWithin(const nlohmann::json& j, double min, double max, LoadContext& ctx);
// A list no longer than the level limits allow.
void CheckList(const nlohmann::json& j, LoadContext& ctx);

template <>
struct FieldCodec<Vector2> {
  static void Read(Vector2& out, const nlohmann::json& j, LoadContext& ctx) { ReadVector(&out.x, 2, j, ctx); }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(Vector3& out, const nlohmann::json& j, LoadContext& ctx) { ReadVector(&out.x, 3, j, ctx); }
};
template <>
struct FieldCodec<Quaternion> {
  // A z angle in degrees, or [x, y, z] Euler angles in degrees.
  static void Read(Quaternion& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Color> {
  // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with components from 0 to 1.
  static void Read(Color& out, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct FieldCodec<Template> {
  // {"template": "assets/templates/x.json"} or the path alone.
  static void Read(Template& out, const nlohmann::json& j, LoadContext& ctx);
};

template <>
struct FieldCodec<SceneCallback> {
  // {"target": {"ref": ID}, "component": CLASS, "method": NAME}.
  static void Read(SceneCallback& out, const nlohmann::json& j, LoadContext& ctx);
};

// The object with that id, or the first component on it of the field's type.
SceneObject* ResolveRefObject(const nlohmann::json& j, LoadContext& ctx, bool& isNull);

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_null() && !(j.is_object() && j.contains("ref")))
      ctx.Fail("expected {\"ref\": ID} or null, got " + JsonKind(j));
    nlohmann::json copy = j;
    ctx.ResolveLater([&out, copy](LoadContext& c) {
      bool isNull = false;
      SceneObject* object = ResolveRefObject(copy, c, isNull);
      if (isNull) {
        out = nullptr;
        return;
      }
      if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Object>) {
        out = Ref<T>(object);
      } else {
        T* found = object->template GetComponent<T>();
        if (!found) c.Fail("object \"" + copy["ref"].get<std::string>() + "\" has no component of the field's type");
        out = Ref<T>(found);
      }
    });
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static void Read(std::vector<E>& out, const nlohmann::json& j, LoadContext& ctx) {
    CheckList(j, ctx);
    out.clear();
    out.resize(j.size());  // sized first: references resolve into the elements later
    std::string place = ctx.Place();
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.SetPlace(place + "[" + std::to_string(i) + "]");
      FieldCodec<E>::Read(out[i], j[i], ctx);
    }
    ctx.SetPlace(place);
  }
};

template <class E>
struct FieldCodec<std::list<E>> {
  static void Read(std::list<E>& out, const nlohmann::json& j, LoadContext& ctx) {
    CheckList(j, ctx);
    out.clear();
    std::string place = ctx.Place();
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.SetPlace(place + "[" + std::to_string(i) + "]");
      FieldCodec<E>::Read(out.emplace_back(), j[i], ctx);
    }
    ctx.SetPlace(place);
  }
};

// What an injected field holds: one reference, an array, or the refused list type.
template <class F>
struct RefShape {
  static constexpr bool valid = false;
};
template <class T>
struct RefShape<Ref<T>> {
  static constexpr bool valid = true;
  static constexpr FieldShape shape = FieldShape::Single;
  using Element = T;
};
template <class T>
struct RefShape<std::vector<Ref<T>>> {
  static constexpr bool valid = true;
  static constexpr FieldShape shape = FieldShape::Array;
  using Element = T;
};
template <class T>
struct RefShape<std::list<Ref<T>>> {
  static constexpr bool valid = true;
  static constexpr FieldShape shape = FieldShape::List;
  using Element = T;
};

template <class E>
bool IsKindOf(const Object& o) {
  return dynamic_cast<const E*>(&o) != nullptr;
}

template <class E>
E* CastTo(Object* o) {
  return o ? dynamic_cast<E*>(o) : nullptr;
}

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : _info(info) {}

  // A field read from level files.
  template <class F>
  ClassBuilder& Field(const char* name, F T::*member) {
    _info.fields.push_back(MakeField(name, FieldMark::Data, member));
    return *this;
  }
  // A file named in level data, kept as the path it resolves to (empty: none).
  ClassBuilder& FileField(const char* name, std::string T::*member) {
    FieldInfo f = MakeField(name, FieldMark::Data, member);
    f.load = [member](Object& target, const nlohmann::json& j, LoadContext& ctx) {
      std::string path;
      FieldCodec<std::string>::Read(path, j, ctx);
      static_cast<T&>(target).*member = path.empty() ? path : ctx.AssetFile(path);
    };
    _info.fields.push_back(std::move(f));
    return *this;
  }

  // Limits the number the field before this one reads from a level file: counts that
  // size allocations or loops, for instance.
  ClassBuilder& Within(double min, double max) {
    auto load = std::move(_info.fields.back().load);
    _info.fields.back().load = [load, min, max](Object& target, const nlohmann::json& j, LoadContext& ctx) {
      CheckWithin(j, min, max, ctx);
      load(target, j, ctx);
    };
    return *this;
  }

  template <class F>
  ClassBuilder& In(const char* name, F T::*member) {
    return Marked(name, FieldMark::In, member);
  }
  template <class F>
  ClassBuilder& Get(const char* name, F T::*member) {
    return Marked(name, FieldMark::Get, member);
  }
  template <class F>
  ClassBuilder& GetChild(const char* name, F T::*member) {
    return Marked(name, FieldMark::GetChild, member);
  }
  template <class F>
  ClassBuilder& Find(const char* name, F T::*member) {
    return Marked(name, FieldMark::Find, member);
  }

  // A handler of signal S, subscribed by the container.
  template <class S>
  ClassBuilder& Sub(const char* name, void (T::*method)(S)) {
    using Signal = std::remove_cvref_t<S>;
    HandlerInfo h;
    h.name = name;
    h.signalType = typeid(Signal);
    h.invoke = [method](Object& target, const void* signal) {
      (static_cast<T&>(target).*method)(*static_cast<const Signal*>(signal));
    };
    _info.handlers.push_back(std::move(h));
    return *this;
  }

  // A method that level data may bind to a button or another scene callback.
  ClassBuilder& Method(const char* name, void (T::*method)()) {
    _info.methods.push_back({name, [method](Object& target) { (static_cast<T&>(target).*method)(); }});
    return *this;
  }

 private:
  template <class F>
  static FieldInfo MakeField(const char* name, FieldMark mark, F T::*member) {
    FieldInfo f;
    f.name = name;
    f.mark = mark;
    f.load = [member](Object& target, const nlohmann::json& j, LoadContext& ctx) {
      FieldCodec<F>::Read(static_cast<T&>(target).*member, j, ctx);
    };
    if constexpr (RefShape<F>::valid) {
      using E = typename RefShape<F>::Element;
      f.isReference = true;
      f.shape = RefShape<F>::shape;
      f.elementType = typeid(E);
      f.elementIsInterface = !std::is_base_of_v<Object, E>;
      f.isKind = &IsKindOf<E>;
      f.isExactOrImplements = [](const Object& o) {
        if constexpr (std::is_base_of_v<Object, E>) {
          return &o.Class() == &E::StaticClass();
        } else {
          return dynamic_cast<const E*>(&o) != nullptr;
        }
      };
      if constexpr (RefShape<F>::shape == FieldShape::Single) {
        f.assign = [member](Object& target, Object* value) {
          static_cast<T&>(target).*member = Ref<E>(CastTo<E>(value));
        };
      } else {
        f.assignAll = [member](Object& target, const std::vector<Object*>& values) {
          F out;
          for (Object* v : values) out.push_back(Ref<E>(CastTo<E>(v)));
          static_cast<T&>(target).*member = std::move(out);
        };
      }
    }
    return f;
  }

  template <class F>
  ClassBuilder& Marked(const char* name, FieldMark mark, F T::*member) {
    static_assert(RefShape<F>::valid, "a marked field holds a Ref<T>, a std::vector<Ref<T>> or a std::list<Ref<T>>");
    _info.fields.push_back(MakeField(name, mark, member));
    return *this;
  }

  ClassInfo& _info;
};

template <class T>
ClassInfo BuildClass(const char* name) {
  ClassInfo info;
  info.name = name;
  info.type = typeid(T);
  if constexpr (!std::is_same_v<typename T::BaseClass, Object>) {
    info.base = &T::BaseClass::StaticClass();
  } else {
    info.base = &Object::StaticClass();
  }
  info.isBehaviour = std::is_base_of_v<Behaviour, T>;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> && std::is_base_of_v<Component, T>) {
    info.factory = [] { return std::unique_ptr<Component>(new T()); };
  }
  ClassBuilder<T> builder(info);
  T::Describe(builder);
  return info;
}

}  // namespace rf
