/*
 * Turns JSON values from level data into rotations, colours, templates and click bindings, and
 * keeps the cache of parsed template files. The readers check the form of a value and report a
 * mismatch through LoadContext::Fail, which throws, so code after a check can rely on it. JsonKind
 * words the offending value for those messages. TemplateCache has no context and throws LevelError
 * itself.
 */
#include <fmt/format.h>

#include <filesystem>

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/level_loader.h"

namespace rf {

// Texts go through dump and so appear quoted; integers and floats share the default case, as in
// "the number 3.5".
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

// Writes size consecutive floats from out, so the caller must provide that much room. Elements are
// stored as they are checked: a list that fails at its third entry has already set the first two.
void ReadVector(float* out, int size, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != size)
    ctx.Fail(fmt::format("expected a list of {} numbers, got {}", size, JsonKind(j)));
  for (int i = 0; i < size; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) ctx.Fail(fmt::format("expected a list of {} numbers", size));
    out[i] = j[static_cast<size_t>(i)].get<float>();
  }
}

void FieldCodec<Quaternion>::Read(Quaternion& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_number()) {
    out = RotationZ(j.get<float>());
    return;
  }
  Vector3 euler;
  ReadVector(&euler.x, 3, j, ctx);
  // The list form is in degrees: [0, 0, 90] is a quarter turn about z.
  out = Quaternion(glm::radians(euler));
}

void FieldCodec<Color>::Read(Color& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    try {
      out = Color::FromHex(j.get<std::string>());
    } catch (const std::invalid_argument& e) {
      ctx.Fail(e.what());
    }
    return;
  }
  // [1, 0.5, 0] gets alpha 1. Other lengths go on to the four-number read, so a list of two fails
  // with a message asking for 4.
  if (j.is_array() && j.size() == 3) {
    float v[3];
    ReadVector(v, 3, j, ctx);
    out = {v[0], v[1], v[2], 1};
    return;
  }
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

// A null result means the JSON was null, since an unknown id throws. Otherwise j must already be
// known to be an object with "ref": the const operator[] does not test for the key.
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
  out.component = info;
  out.method = m;
  FieldCodec<Ref<SceneObject>>::Read(out.target, j["target"], ctx);
}

Template TemplateCache::Get(const std::string& assetsRoot, const std::string& path) {
  // The key is the path as given, so two spellings of one file are parsed separately, and
  // assetsRoot plays no part in a hit.
  auto it = _cache.find(path);
  if (it != _cache.end()) return it->second;
  std::string full = std::filesystem::path(path).is_absolute() ? path : assetsRoot + "/" + path;
  nlohmann::json j = LevelLoader::ParseFile(full, path);
  if (!j.is_object() || !j.contains("object") || !j["object"].is_object())
    throw LevelError(path, "", "a template file is {\"object\": {...}}");
  for (auto k = j.begin(); k != j.end(); ++k) {
    if (k.key() != "object") throw LevelError(path, "", "unknown key \"" + k.key() + "\"");
  }
  Template t(path, std::make_shared<const nlohmann::json>(j["object"]));
  // Stored only after the checks, so a bad file is read again on the next request. Copies share
  // one parsed tree through the shared pointer.
  _cache.emplace(path, t);
  return t;
}

}  // namespace rf
