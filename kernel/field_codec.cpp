/*
 * Turns the JSON values of a level file into typed engine values, one reader for each kind. The
 * number readers come first, and ReadVector, the rotation and the colour are built on them;
 * templates, references and click bindings also look things up through the LoadContext. A value
 * that does not fit goes to ctx.Fail with a message. The readers count on Fail not returning,
 * since the lines after a check use the value as if it had passed. TemplateCache keeps parsed
 * template files, so a second use of a file parses nothing.
 */
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/level_limits.h"
#include "kernel/level_loader.h"

namespace rf {

// Numbers and texts are shown through dump, so a text appears in its quotes; a list or an object
// is named by kind alone, which keeps messages short however much it holds.
std::string JsonKind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string: return "the text " + value.dump();
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    default: return "the number " + value.dump();
  }
}

long long ReadWhole(const nlohmann::json& j, long long min, long long max, LoadContext& ctx) {
  // True for signed and unsigned whole numbers alike; 4.0 is held as a float and fails here.
  if (!j.is_number_integer()) ctx.Fail("expected a whole number, got " + JsonKind(j));
  bool inside = j.is_number_unsigned() ? j.get<unsigned long long>() <= static_cast<unsigned long long>(max)
                                       : j.get<long long>() >= min && j.get<long long>() <= max;
  if (!inside) ctx.Fail(fmt::format("expected a whole number from {} to {}, got {}", min, max, j.dump()));
  return j.get<long long>();
}

double ReadNumber(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number, got " + JsonKind(j));
  double v = j.get<double>();
  // NaN needs the isfinite test, because its comparison with the limit is false and would let it
  // through.
  if (!std::isfinite(v) || std::abs(v) > LevelLimits::kNumber)
    ctx.Fail(fmt::format("expected a number from {:g} to {:g}, got {}", -LevelLimits::kNumber, LevelLimits::kNumber,
                         j.dump()));
  return v;
}

// Lists are walked to any depth: with limits 0 and 1, [0.5, [2]] fails at the 2. Values that are
// neither number nor list pass, so their type must be checked elsewhere.
void CheckWithin(const nlohmann::json& j, double min, double max, LoadContext& ctx) {
  if (j.is_array()) {
    for (const auto& element : j) CheckWithin(element, min, max, ctx);
    return;
  }
  // Written as the negation of "inside" so that NaN, for which both comparisons are false, fails
  // too.
  if (j.is_number() && !(j.get<double>() >= min && j.get<double>() <= max))
    ctx.Fail(fmt::format("expected a number from {:g} to {:g}, got {}", min, max, j.dump()));
}

// Counts the outer list alone, not lists within it; exactly kListLength elements still pass.
void CheckList(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected a list, got " + JsonKind(j));
  if (j.size() > LevelLimits::kListLength)
    ctx.Fail(fmt::format("a list holds at most {} elements, this one {}", LevelLimits::kListLength, j.size()));
}

// out must have room for size floats. They are written one by one, so a failure at the third
// element leaves the first two already changed.
void ReadVector(float* out, int size, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != size)
    ctx.Fail(fmt::format("expected a list of {} numbers, got {}", size, JsonKind(j)));
  for (int i = 0; i < size; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) ctx.Fail(fmt::format("expected a list of {} numbers", size));
    out[i] = static_cast<float>(ReadNumber(j[static_cast<size_t>(i)], ctx));
  }
}

void FieldCodec<Quaternion>::Read(Quaternion& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_number()) {
    out = RotationZ(static_cast<float>(ReadNumber(j, ctx)));
    return;
  }
  // ReadVector fills x, y and z through the address of x, which relies on the three floats lying
  // side by side.
  Vector3 euler;
  ReadVector(&euler.x, 3, j, ctx);
  // The file gives degrees and the quaternion is built from radians: [0, 0, 180] goes in as (0, 0,
  // pi).
  out = Quaternion(glm::radians(euler));
}

void FieldCodec<Color>::Read(Color& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    try {
      // FromHex reports a bad text by throwing; the catch passes its message to Fail like other
      // errors in a level.
      out = Color::FromHex(j.get<std::string>());
    } catch (const std::invalid_argument& e) {
      ctx.Fail(e.what());
    }
    return;
  }
  if (j.is_array() && j.size() == 3) {
    float v[3];
    ReadVector(v, 3, j, ctx);
    // Three numbers leave out the alpha, which becomes 1.
    out = {v[0], v[1], v[2], 1};
    return;
  }
  // Whatever is neither a text nor a list of three ends up here, so a list of two fails with a
  // message that asks for four numbers.
  float v[4];
  ReadVector(v, 4, j, ctx);
  out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Template>::Read(Template& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = Template();
    return;
  }
  std::string path;
  if (j.is_string()) {
    path = j.get<std::string>();
  } else if (j.is_object() && j.contains("template") && j["template"].is_string()) {
    path = j["template"].get<std::string>();
  } else {
    ctx.Fail("expected {\"template\": PATH}, got " + JsonKind(j));
  }
  out = ctx.LoadTemplate(path);
}

// A null gives nullptr with isNull set, which tells an intended empty reference from a failed
// lookup. Any other value must already be known to be an object with "ref", as the const lookup
// below does not handle a missing key.
SceneObject* ResolveRefObject(const nlohmann::json& j, LoadContext& ctx, bool& isNull) {
  isNull = j.is_null();
  if (isNull) return nullptr;
  const auto& id = j["ref"];
  if (!id.is_string()) ctx.Fail("a reference id is a text");
  SceneObject* object = ctx.FindId(id.get<std::string>());
  if (!object) ctx.Fail("no object has the id \"" + id.get<std::string>() + "\"");
  return object;
}

void FieldCodec<SceneCallback>::Read(SceneCallback& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("method"))
    ctx.Fail("a click binding is {\"target\": {\"ref\": ID}, \"component\": CLASS, \"method\": NAME}");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() != "target" && it.key() != "component" && it.key() != "method")
      ctx.Fail("unknown key \"" + it.key() + "\" in a click binding");
  }
  if (!j["component"].is_string() || !j["method"].is_string())
    ctx.Fail("a click binding names its class and method as texts");
  std::string cls = j["component"].get<std::string>(), method = j["method"].get<std::string>();
  const ClassInfo* info = ctx.GetEngine().Registry().Find(cls);
  if (!info) ctx.Fail("no class is called \"" + cls + "\"");
  const MethodInfo* m = info->FindMethod(method);
  if (!m) ctx.Fail("class " + cls + " offers no method \"" + method + "\" for bindings");
  // Set only after both names were found, so an unknown class or method leaves out unchanged.
  out.component = info;
  out.method = m;
  FieldCodec<Ref<SceneObject>>::Read(out.target, j["target"], ctx);
}

Template TemplateCache::Get(const std::string& full, const std::string& path) {
  auto it = _cache.find(full);
  // The key is the full path, so two spellings of a path that lead to one file share its JSON,
  // while each returned Template carries the path its own caller used.
  if (it != _cache.end()) return Template(path, it->second.Shared(), full);
  nlohmann::json j = LevelLoader::ParseFile(full, path);
  if (!j.is_object() || !j.contains("object") || !j["object"].is_object())
    throw LevelError(path, "", "a template file is {\"object\": {...}}");
  for (auto k = j.begin(); k != j.end(); ++k) {
    if (k.key() != "object") throw LevelError(path, "", "unknown key \"" + k.key() + "\"");
  }
  // Reached only when the checks passed, so a malformed file is not cached and is parsed again at
  // the next request.
  Template t(path, std::make_shared<const nlohmann::json>(std::move(j["object"])), full);
  _cache.emplace(full, t);
  return t;
}

}  // namespace rf
