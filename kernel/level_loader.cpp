#include "kernel/level_loader.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/level_limits.h"
#include "kernel/scene_object.h"

namespace rf {
namespace {

thread_local int templateDepth = 0;

const std::set<std::string> kObjectKeys = {"id", "name", "active", "layer", "position", "rotation", "scale",
                                           "keep", "components", "children", "template", "overrides"};
const std::set<std::string> kComponentKeys = {"type", "enabled", "fields"};

struct DepthGuard {
  DepthGuard() { ++templateDepth; }
  ~DepthGuard() { --templateDepth; }
};

}  // namespace

nlohmann::json LevelLoader::ParseFile(const std::string& fullPath, const std::string& shownPath) {
  return ParseText(ReadFile(fullPath, shownPath), shownPath);
}

std::string LevelLoader::ReadFile(const std::string& fullPath, const std::string& shownPath) {
  std::error_code error;
  auto status = std::filesystem::status(fullPath, error);
  if (error || !std::filesystem::exists(status)) throw LevelError(shownPath, "", "cannot open the file");
  if (!std::filesystem::is_regular_file(status)) throw LevelError(shownPath, "", "is not a regular file");
  auto size = std::filesystem::file_size(fullPath, error);
  if (!error && size > LevelLimits::kFileBytes)
    throw LevelError(shownPath, "", fmt::format("is {} bytes; a level file holds at most {}", size, LevelLimits::kFileBytes));
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) throw LevelError(shownPath, "", "cannot open the file");
  std::string text(LevelLimits::kFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > LevelLimits::kFileBytes)
    throw LevelError(shownPath, "", fmt::format("a level file holds at most {} bytes", LevelLimits::kFileBytes));
  return text;
}

nlohmann::json LevelLoader::ParseText(const std::string& text, const std::string& shownPath) {
  auto where = [&](size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    return fmt::format("line {} column {}", line, column);
  };
  // Nesting is checked before parsing: copies, dumps and destruction of a parsed value
  // recurse as deep as it nests.
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inText) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '{' || c == '[') {
      if (++depth > LevelLimits::kJsonDepth)
        throw LevelError(shownPath, where(i), fmt::format("nests deeper than {} levels", LevelLimits::kJsonDepth));
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    auto cut = what.find("]: ");
    if (cut != std::string::npos) what = what.substr(cut + 3);
    throw LevelError(shownPath, where(e.byte > 0 ? e.byte - 1 : 0), "not valid JSON: " + what);
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double: the message quotes it, which finds the place.
    std::string what = e.what();
    auto cut = what.find("] ");
    if (cut != std::string::npos) what = what.substr(cut + 2);
    std::string place;
    auto open = what.find('\''), close = what.rfind('\'');
    if (open != std::string::npos && close > open) {
      auto at = text.find(what.substr(open + 1, close - open - 1));
      if (at != std::string::npos) place = where(at);
    }
    throw LevelError(shownPath, place, "not valid JSON: " + what);
  }
}

void LevelLoader::LoadScene(const std::string& path) {
  LoadSceneJson(path, ParseFile(_engine.AssetPath(path), path));
}

void LevelLoader::LoadSceneJson(const std::string& name, const nlohmann::json& root) {
  Activate(BuildScene(name, root));
}

LevelLoader::BuiltScene LevelLoader::BuildScene(const std::string& name, const nlohmann::json& root) {
  LoadContext ctx(_engine, name);
  if (!root.is_object()) ctx.Fail("expected an object with \"objects\"");
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "objects") ctx.Fail("unknown key \"" + it.key() + "\"");
  }
  if (!root.contains("objects") || !root["objects"].is_array()) ctx.Fail("expected \"objects\": [ ... ]");
  BuiltScene built;
  try {
    const auto& objects = root["objects"];
    for (size_t i = 0; i < objects.size(); ++i) {
      bool want = true;
      SceneObject* o = Build(objects[i], nullptr, ctx, fmt::format("objects[{}]", i), want);
      built.emplace_back(o, want);
    }
    ctx.ResolveAll();
  } catch (...) {
    for (auto& [o, want] : built) _engine.DestroyNow(o);
    Rethrow(ctx);
  }
  return built;
}

void LevelLoader::Check(const std::string& name, const nlohmann::json& root) {
  for (auto& [o, want] : BuildScene(name, root)) _engine.DestroyNow(o);
}

void LevelLoader::Activate(const BuiltScene& built) {
  // Every root of the file is active before the first creation step runs.
  for (auto& [o, want] : built) {
    if (!o->IsAlive() || !want) continue;
    o->_activeSelf = true;
    _engine.MarkActive(*o);
  }
  for (auto& [o, want] : built) {
    if (o->IsAlive() && o->ActiveInHierarchy()) _engine.RunActivation(*o);
  }
}

SceneObject* LevelLoader::Instantiate(const Template& tmpl, SceneObject* parent, const Vector3* position,
                                      const Quaternion* rotation) {
  if (!tmpl) throw LevelError("(template)", "", "the template is not set");
  LoadContext ctx(_engine, tmpl.Path(), FolderOf(tmpl));
  bool want = true;
  SceneObject* root = BuildResolved(tmpl, parent, ctx, want);
  if (position) root->GetTransform().SetPosition(*position);
  if (rotation) root->GetTransform().SetRotation(*rotation);
  if (want) root->SetActive(true);
  return root;
}

SceneObject* LevelLoader::BuildResolved(const Template& tmpl, SceneObject* parent, LoadContext& ctx, bool& wantActive,
                                        bool copyRoot) {
  SceneObject* root = nullptr;
  try {
    root = Build(*tmpl.Root(), parent, ctx, "object", wantActive, copyRoot);
    ctx.ResolveAll();
  } catch (...) {
    if (root) _engine.DestroyNow(root);
    Rethrow(ctx);
  }
  return root;
}

void LevelLoader::Rethrow(const LoadContext& ctx) {
  try {
    throw;
  } catch (const nlohmann::json::exception& e) {
    // A value of a kind no check above expected; still one message with the place.
    std::string what = e.what();
    auto cut = what.find("] ");
    ctx.Fail("unexpected value: " + (cut == std::string::npos ? what : what.substr(cut + 2)));
  } catch (const std::bad_alloc&) {
    ctx.Fail("the file needs more memory than there is");
  } catch (const std::length_error&) {
    ctx.Fail("the file needs more memory than there is");
  }
}

std::string LevelLoader::FolderOf(const Template& tmpl) {
  return tmpl.FullPath().empty() ? "" : std::filesystem::path(tmpl.FullPath()).parent_path().string();
}

LoadContext::Tally LevelLoader::CopyCost(const Template& tmpl) {
  if (!tmpl) return {};
  if (templateDepth >= LevelLimits::kTemplateDepth)
    throw LevelError(tmpl.Path(), "", "templates nest too deeply (does one include itself?)");
  DepthGuard depth;
  LoadContext ctx(_engine, tmpl.Path(), FolderOf(tmpl));
  bool want = true;
  _engine.DestroyNow(BuildResolved(tmpl, nullptr, ctx, want));
  return ctx.Counted();
}

void LevelLoader::CountBuilds(const SceneObject& object, LoadContext& ctx) {
  for (const auto& component : object.Components()) component->CountBuild(ctx);
}

SceneObject* LevelLoader::BuildCopy(const Template& tmpl, SceneObject* parent, LoadContext& ctx,
                                    const std::string& place, bool& wantActive) {
  if (templateDepth >= LevelLimits::kTemplateDepth) ctx.Fail("templates nest too deeply (does one include itself?)");
  DepthGuard depth;
  LoadContext inner(_engine, tmpl.Path(), FolderOf(tmpl));
  inner.ShareCountWith(ctx);
  SceneObject* object = nullptr;
  try {
    object = BuildResolved(tmpl, parent, inner, wantActive, true);
  } catch (const LevelError& e) {
    // Nested copies wrap in turn: the level file first, then each template down.
    ctx.SetPlace(place + ".template");
    ctx.Fail(e.what());
  }
  return object;
}

SceneObject* LevelLoader::Build(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx,
                                const std::string& place, bool& wantActive, bool copyRoot) {
  ctx.SetPlace(place);
  if (!j.is_object()) ctx.Fail("expected an object, got " + JsonKind(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kObjectKeys.count(it.key())) ctx.Fail("unknown key \"" + it.key() + "\"");
  }
  for (const char* key : {"name", "id"}) {
    if (j.contains(key) && !j[key].is_string()) ctx.Fail(std::string("\"") + key + "\" expects a text, got " + JsonKind(j[key]));
  }
  if (!copyRoot) ctx.CountObject();
  auto readBool = [&](const char* key, bool fallback) {
    if (!j.contains(key)) return fallback;
    ctx.SetPlace(place + "." + key);
    bool v = fallback;
    FieldCodec<bool>::Read(v, j[key], ctx);
    ctx.SetPlace(place);
    return v;
  };
  wantActive = readBool("active", true);

  SceneObject* object = nullptr;
  if (j.contains("template")) {
    if (j.contains("components") || j.contains("children"))
      ctx.Fail("an object made from a template cannot list components or children; use \"overrides\"");
    ctx.SetPlace(place + ".template");
    Template tmpl;
    FieldCodec<Template>::Read(tmpl, j["template"], ctx);
    if (!tmpl) ctx.Fail("expected a template path, got null");
    bool innerActive = true;
    object = BuildCopy(tmpl, parent, ctx, place, innerActive);
    try {
      if (!j.contains("active")) wantActive = innerActive;
      object->_activeSelf = false;
      ctx.SetPlace(place);
      if (j.contains("overrides")) {
        const auto& overrides = j["overrides"];
        if (!overrides.is_object()) ctx.Fail("\"overrides\" expects {TYPE: {fields}}");
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
          std::string oplace = place + ".overrides." + it.key();
          ctx.SetPlace(oplace);
          if (!it.value().is_object()) ctx.Fail("expected {name: value}, got " + JsonKind(it.value()));
          const ClassInfo* info = _engine.Registry().Find(it.key());
          if (!info) ctx.Fail("unknown component type \"" + it.key() + "\"");
          Component* target = object->FindComponent([info](const Component& c) { return c.Class().DerivesFrom(*info); });
          if (!target) ctx.Fail("the template has no " + it.key() + " on its root object");
          ReadFields(*target, target->Class(), it.value(), ctx, oplace);
        }
      }
    } catch (...) {
      _engine.DestroyNow(object);
      throw;
    }
  } else {
    std::string name = j.value("name", j.value("id", std::string("Object")));
    object = _engine.NewObject(name);
    object->_activeSelf = false;
    _engine.Adopt(object, parent);
  }

  try {
    ctx.SetPlace(place);
    if (j.contains("name")) {
      if (!j["name"].is_string()) ctx.Fail("\"name\" expects a text");
      object->SetName(j["name"].get<std::string>());
    }
    if (j.contains("id")) {
      if (!j["id"].is_string()) ctx.Fail("\"id\" expects a text");
      std::string id = j["id"].get<std::string>();
      if (ctx.FindId(id)) ctx.Fail("the id \"" + id + "\" is used twice");
      ctx.AddId(id, object);
    }
    if (j.contains("layer")) {
      int layer = 0;
      ctx.SetPlace(place + ".layer");
      FieldCodec<int>::Read(layer, j["layer"], ctx);
      if (layer < 0 || layer > 31) ctx.Fail("a layer is from 0 to 31");
      object->SetLayer(layer);
    }
    ReadTransform(*object, j, ctx, place);
    if (j.contains("components")) {
      ctx.SetPlace(place + ".components");
      if (!j["components"].is_array()) ctx.Fail("expected a list of components");
      for (size_t i = 0; i < j["components"].size(); ++i) {
        ReadComponent(*object, j["components"][i], ctx, fmt::format("{}.components[{}]", place, i));
      }
    }
    if (j.contains("children")) {
      ctx.SetPlace(place + ".children");
      if (!j["children"].is_array()) ctx.Fail("expected a list of objects");
      for (size_t i = 0; i < j["children"].size(); ++i) {
        bool childActive = true;
        SceneObject* child = Build(j["children"][i], object, ctx, fmt::format("{}.children[{}]", place, i), childActive);
        child->_activeSelf = childActive;  // the root is still inactive, so nothing runs yet
      }
    }
    if (readBool("keep", false)) {
      if (parent) ctx.Fail("only a root object can be kept across scene loads");
      _engine.KeepAcrossLoads(object);
    }
    // A copy's root is counted by the object that names the template, overrides and all.
    if (!copyRoot) {
      ctx.SetPlace(place);
      CountBuilds(*object, ctx);
    }
  } catch (...) {
    _engine.DestroyNow(object);
    throw;
  }
  return object;
}

void LevelLoader::ReadTransform(SceneObject& object, const nlohmann::json& j, LoadContext& ctx,
                                const std::string& place) {
  Transform& t = object.GetTransform();
  if (j.contains("position")) {
    ctx.SetPlace(place + ".position");
    const auto& p = j["position"];
    Vector3 v = t.LocalPosition();
    if (p.is_array() && p.size() == 2) {
      Vector2 xy;
      FieldCodec<Vector2>::Read(xy, p, ctx);
      v = Vector3(xy, v.z);
    } else {
      FieldCodec<Vector3>::Read(v, p, ctx);
    }
    t.SetLocalPosition(v);
  }
  if (j.contains("rotation")) {
    ctx.SetPlace(place + ".rotation");
    Quaternion q;
    FieldCodec<Quaternion>::Read(q, j["rotation"], ctx);
    t.SetLocalRotation(q);
  }
  if (j.contains("scale")) {
    ctx.SetPlace(place + ".scale");
    const auto& s = j["scale"];
    Vector3 v(1, 1, 1);
    if (s.is_number()) {
      v = Vector3(static_cast<float>(ReadNumber(s, ctx)));
    } else if (s.is_array() && s.size() == 2) {
      Vector2 xy;
      FieldCodec<Vector2>::Read(xy, s, ctx);
      v = Vector3(xy, 1);
    } else {
      FieldCodec<Vector3>::Read(v, s, ctx);
    }
    t.SetLocalScale(v);
  }
  ctx.SetPlace(place);
}

void LevelLoader::ReadComponent(SceneObject& object, const nlohmann::json& j, LoadContext& ctx,
                                const std::string& place) {
  ctx.SetPlace(place);
  if (!j.is_object()) ctx.Fail("expected a component object, got " + JsonKind(j));
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kComponentKeys.count(it.key())) ctx.Fail("unknown key \"" + it.key() + "\"");
  }
  if (!j.contains("type") || !j["type"].is_string()) ctx.Fail("a component needs \"type\"");
  std::string type = j["type"].get<std::string>();
  const ClassInfo* info = _engine.Registry().Find(type);
  if (!info) ctx.Fail("unknown component type \"" + type + "\"");
  if (!info->factory) ctx.Fail("\"" + type + "\" cannot be placed in a level");
  Component* component = object.AddComponent(info->factory());
  if (j.contains("enabled")) {
    bool enabled = true;
    ctx.SetPlace(place + ".enabled");
    FieldCodec<bool>::Read(enabled, j["enabled"], ctx);
    component->SetEnabled(enabled);
  }
  if (j.contains("fields")) {
    ctx.SetPlace(place + ".fields");
    if (!j["fields"].is_object()) ctx.Fail("expected {name: value}");
    ReadFields(*component, *info, j["fields"], ctx, place + ".fields");
  }
}

void LevelLoader::ReadFields(Object& target, const ClassInfo& info, const nlohmann::json& fields, LoadContext& ctx,
                             const std::string& place) {
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    ctx.SetPlace(place + "." + it.key());
    const FieldInfo* field = info.FindField(it.key());
    if (!field || !field->load) ctx.Fail("unknown field \"" + it.key() + "\" of " + info.name);
    field->load(target, it.value(), ctx);
  }
  ctx.SetPlace(place);
}

}  // namespace rf
