/*
 * Builds inactive object trees from parsed JSON and activates them once they are complete. Build
 * is the recursive centre: it checks an object, makes it empty or as a template's copy, then fills
 * in its keys, components and children, which come back to Build. A LoadContext goes along with
 * each file or copy and holds the current place for messages, the ids, the references still to
 * resolve and the counts. References are resolved after the whole tree exists, and whoever holds
 * an unfinished object discards it when an error passes through.
 */
#include "kernel/level_loader.h"

#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/level_limits.h"
#include "kernel/level_text.h"
#include "kernel/scene_object.h"

namespace rf {
namespace {

const std::set<std::string> kSceneKeys = {"objects"};
const std::set<std::string> kObjectKeys = {"id",    "name", "active",     "layer",    "position", "rotation",
                                           "scale", "keep", "components", "children", "template", "overrides"};
const std::set<std::string> kComponentKeys = {"type", "enabled", "fields"};

// An object with neither a name nor an id.
constexpr const char* kDefaultName = "Object";
constexpr int kLastLayer = 31;
constexpr const char* kTooDeep = "templates nest too deeply (does one include itself?)";

void CheckKeys(const nlohmann::json& j, const std::set<std::string>& known, LoadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!known.count(it.key())) ctx.Fail("unknown key \"" + it.key() + "\"");
  }
}

// Gives an empty folder for a template without a full path, so the context gets no folder made up
// from an empty path.
std::string FolderOf(const Template& tmpl) {
  return tmpl.FullPath().empty() ? "" : std::filesystem::path(tmpl.FullPath()).parent_path().string();
}

}  // namespace

LevelLoader::LevelLoader(Engine& engine) : _engine(engine), _builder(engine.Builder()) {}

nlohmann::json LevelLoader::ParseFile(const std::string& fullPath, const std::string& shownPath) {
  return LevelText::ParseFile(fullPath, shownPath);
}

std::string LevelLoader::ReadFile(const std::string& fullPath, const std::string& shownPath) {
  return LevelText::ReadFile(fullPath, shownPath);
}

nlohmann::json LevelLoader::ParseText(const std::string& text, const std::string& shownPath) {
  return LevelText::Parse(text, shownPath);
}

void LevelLoader::LoadScene(const std::string& path) { LoadSceneJson(path, ParseFile(_engine.AssetPath(path), path)); }

// BuildScene has to return before Activate starts, so an error in the last object still means that
// none of the scene was activated.
void LevelLoader::LoadSceneJson(const std::string& name, const nlohmann::json& root) {
  Activate(BuildScene(name, root));
}

// The roots come back in file order, each paired with its wish to be active; the wish is not
// applied here.
LevelLoader::BuiltScene LevelLoader::BuildScene(const std::string& name, const nlohmann::json& root) {
  LoadContext ctx(_engine, name);
  if (!root.is_object()) ctx.Fail("expected an object with \"objects\"");
  CheckKeys(root, kSceneKeys, ctx);
  if (!root.contains("objects") || !root["objects"].is_array()) ctx.Fail("expected \"objects\": [ ... ]");
  BuiltScene built;
  try {
    const auto& objects = root["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
      bool wants = true;
      SceneObject* object = Build(objects[i], nullptr, ctx, fmt::format("objects[{}]", i), wants);
      built.emplace_back(object, wants);
    }
    // Waits until every root is built, so a reference may name an object that stands later in the
    // file.
    ctx.ResolveAll();
  } catch (...) {
    // Holds the roots finished before the error. The one that failed is not in the list, because
    // Build has discarded it already.
    for (auto& [object, wants] : built) _builder.Discard(object);
    Rethrow(ctx);
  }
  return built;
}

void LevelLoader::Check(const std::string& name, const nlohmann::json& root) {
  for (auto& [object, wants] : BuildScene(name, root)) _builder.Discard(object);
}

void LevelLoader::Activate(const BuiltScene& built) { _builder.ActivateBuilt(built); }

SceneObject* LevelLoader::Instantiate(const Template& tmpl, SceneObject* parent, const Vector3* position,
                                      const Quaternion* rotation) {
  if (!tmpl) throw LevelError("(template)", "", "the template is not set");
  LoadContext ctx(_engine, tmpl.Path(), FolderOf(tmpl));
  bool wants = true;
  SceneObject* root = BuildResolved(tmpl, parent, ctx, wants);
  // Position and rotation are set before the activation below, so the copy starts where the caller
  // wants it. A null pointer keeps what the template says.
  if (position) root->GetTransform().SetPosition(*position);
  if (rotation) root->GetTransform().SetRotation(*rotation);
  if (wants) root->SetActive(true);
  return root;
}

// The context takes its nesting from the placing file but does not share its count, so the tally
// returned is for this one copy. The copy's root is counted here, since no object naming the
// template has done so. An unset template costs nothing.
LoadContext::Tally LevelLoader::CopyCost(const Template& tmpl, const LoadContext& from) {
  if (!tmpl) return {};
  if (from.TemplateDepth() >= LevelLimits::kTemplateDepth) throw LevelError(tmpl.Path(), "", kTooDeep);
  LoadContext ctx(_engine, tmpl.Path(), FolderOf(tmpl));
  ctx.NestIn(from);
  bool wants = true;
  _builder.Discard(BuildResolved(tmpl, nullptr, ctx, wants));
  return ctx.Counted();
}

SceneObject* LevelLoader::BuildResolved(const Template& tmpl, SceneObject* parent, LoadContext& ctx, bool& wantActive,
                                        bool copyRoot) {
  SceneObject* root = nullptr;
  try {
    root = Build(*tmpl.Root(), parent, ctx, "object", wantActive, copyRoot);
    ctx.ResolveAll();
  } catch (...) {
    // root is set here only if resolving the references failed; when Build itself throws, it has
    // cleaned up and root is still null.
    if (root) _builder.Discard(root);
    Rethrow(ctx);
  }
  return root;
}

// Must be called from inside a catch block, because the bare throw raises the exception being
// handled again. A LevelError matches none of the handlers and passes through with its own
// message.
void LevelLoader::Rethrow(const LoadContext& ctx) {
  try {
    throw;
  } catch (const nlohmann::json::exception&) {
    // A value of a kind that no check expected: still one message with the place.
    ctx.Fail("unexpected value");
  } catch (const std::bad_alloc&) {
    ctx.Fail("the file needs more memory than there is");
  } catch (const std::length_error&) {
    ctx.Fail("the file needs more memory than there is");
  }
}

// ---- one object --------------------------------------------------------------------

SceneObject* LevelLoader::Build(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx,
                                const std::string& place, bool& wantActive, bool copyRoot) {
  // Comes before anything is made: NameOf and Fill read the name and id as texts and rely on this
  // check.
  CheckObject(j, ctx, place);
  // An object naming a template and the copy's root are one object in the scene, so the root is
  // skipped. Placing a template whose root has two children counts 3: the placing object and the
  // children.
  if (!copyRoot) ctx.CountObject();
  wantActive = ReadFlag(j, "active", true, ctx, place);
  SceneObject* object = j.contains("template") ? BuildFromTemplate(j, parent, ctx, place, wantActive)
                                               : _builder.NewInactive(NameOf(j), parent);
  try {
    Fill(*object, j, parent, ctx, place, copyRoot);
  } catch (...) {
    // Covers both ways of making the object, so a caller gets either a filled object or an
    // exception, never a half-filled one to clean up.
    _builder.Discard(object);
    throw;
  }
  return object;
}

void LevelLoader::CheckObject(const nlohmann::json& j, LoadContext& ctx, const std::string& place) {
  ctx.SetPlace(place);
  if (!j.is_object()) ctx.Fail("expected an object, got " + JsonKind(j));
  CheckKeys(j, kObjectKeys, ctx);
  for (const char* key : {"name", "id"}) {
    if (j.contains(key) && !j[key].is_string())
      ctx.Fail(std::string("\"") + key + "\" expects a text, got " + JsonKind(j[key]));
  }
}

// An object with only the id "door" is named "door". This serves plain objects; a template's copy
// keeps the template's name unless the placing object gives one.
std::string LevelLoader::NameOf(const nlohmann::json& j) {
  return j.value("name", j.value("id", std::string(kDefaultName)));
}

bool LevelLoader::ReadFlag(const nlohmann::json& j, const char* key, bool fallback, LoadContext& ctx,
                           const std::string& place) {
  if (!j.contains(key)) return fallback;
  // The place points at the key while its value is read and goes back to the object afterwards, so
  // later errors are not blamed on the flag.
  ctx.SetPlace(place + "." + key);
  bool value = fallback;
  FieldCodec<bool>::Read(value, j[key], ctx);
  ctx.SetPlace(place);
  return value;
}

SceneObject* LevelLoader::BuildFromTemplate(const nlohmann::json& j, SceneObject* parent, LoadContext& ctx,
                                            const std::string& place, bool& wantActive) {
  if (j.contains("components") || j.contains("children"))
    ctx.Fail("an object made from a template cannot list components or children; use \"overrides\"");
  ctx.SetPlace(place + ".template");
  Template tmpl;
  FieldCodec<Template>::Read(tmpl, j["template"], ctx);
  if (!tmpl) ctx.Fail("expected a template path, got null");
  bool copyActive = true;
  SceneObject* object = BuildCopy(tmpl, parent, ctx, place, copyActive);
  try {
    // The level's "active" wins over the template's.
    if (!j.contains("active")) wantActive = copyActive;
    // The wish travels through wantActive instead, and the caller applies it once the placing
    // object is filled.
    _builder.SetWantsActive(*object, false);
    ctx.SetPlace(place);
    // Overrides are read with the placing file's context, after the copy's own references were
    // resolved, so a reference in them means an id of the placing file, not of the template.
    if (j.contains("overrides")) ReadOverrides(*object, j["overrides"], ctx, place);
  } catch (...) {
    _builder.Discard(object);
    throw;
  }
  return object;
}

SceneObject* LevelLoader::BuildCopy(const Template& tmpl, SceneObject* parent, LoadContext& ctx,
                                    const std::string& place, bool& wantActive) {
  // With a limit of 16, a file at depth 15 may still place a template and one at depth 16 may not.
  // This is what ends a template that includes itself.
  if (ctx.TemplateDepth() >= LevelLimits::kTemplateDepth) ctx.Fail(kTooDeep);
  // A context of its own keeps the copy's ids apart from the placing file's, so one template can
  // be placed many times. The count is shared, so copies still add up against the limits of the
  // whole load.
  LoadContext inner(_engine, tmpl.Path(), FolderOf(tmpl));
  inner.NestIn(ctx);
  inner.ShareCountWith(ctx);
  try {
    return BuildResolved(tmpl, parent, inner, wantActive, true);
  } catch (const LevelError& e) {
    // Nested copies wrap in turn: the level file first, then each template down.
    ctx.SetPlace(place + ".template");
    // The inner message, file and place included, becomes the problem part of the outer one, as in
    // "level.json: objects[0].template: door.json: object.children[1]: ...".
    ctx.Fail(e.what());
  }
}

void LevelLoader::ReadOverrides(SceneObject& object, const nlohmann::json& overrides, LoadContext& ctx,
                                const std::string& place) {
  if (!overrides.is_object()) ctx.Fail("\"overrides\" expects {TYPE: {fields}}");
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    const std::string at = place + ".overrides." + it.key();
    ctx.SetPlace(at);
    if (!it.value().is_object()) ctx.Fail("expected {name: value}, got " + JsonKind(it.value()));
    const ClassInfo* info = _engine.Registry().Find(it.key());
    if (!info) ctx.Fail("unknown component type \"" + it.key() + "\"");
    // The key may name a base type of the component. The fields are then looked up in the
    // component's actual class, so those of the derived class can be overridden too.
    Component* target = object.FindComponent([info](const Component& c) { return c.Class().DerivesFrom(*info); });
    if (!target) ctx.Fail("the template has no " + it.key() + " on its root object");
    ReadFields(*target, target->Class(), it.value(), ctx, at);
  }
}

void LevelLoader::Fill(SceneObject& object, const nlohmann::json& j, SceneObject* parent, LoadContext& ctx,
                       const std::string& place, bool copyRoot) {
  ctx.SetPlace(place);
  if (j.contains("name")) object.SetName(j["name"].get<std::string>());
  if (j.contains("id")) ReadId(object, j["id"].get<std::string>(), ctx);
  if (j.contains("layer")) ReadLayer(object, j["layer"], ctx, place);
  ReadTransform(object, j, ctx, place);
  if (j.contains("components")) ReadComponents(object, j["components"], ctx, place);
  if (j.contains("children")) ReadChildren(object, j["children"], ctx, place);
  if (ReadFlag(j, "keep", false, ctx, place)) {
    // parent is handed down to a template's root as well, so a template whose root says keep can
    // be placed as a root object but not as a child.
    if (parent) ctx.Fail("only a root object can be kept across scene loads");
    _engine.KeepAcrossLoads(&object);
  }
  // A copy's root is counted by the object that names the template, overrides and all.
  if (!copyRoot) {
    ctx.SetPlace(place);
    // Runs after the components and overrides are read, so that the count sees the final field
    // values. Children have counted their own components in their own Fill.
    for (const auto& component : object.Components()) component->CountBuild(ctx);
  }
}

void LevelLoader::ReadId(SceneObject& object, const std::string& id, LoadContext& ctx) {
  if (ctx.FindId(id)) ctx.Fail("the id \"" + id + "\" is used twice");
  ctx.AddId(id, &object);
}

void LevelLoader::ReadLayer(SceneObject& object, const nlohmann::json& value, LoadContext& ctx,
                            const std::string& place) {
  ctx.SetPlace(place + ".layer");
  int layer = 0;
  FieldCodec<int>::Read(layer, value, ctx);
  // Layers 0 and 31 pass; -1 and 32 are refused.
  if (layer < 0 || layer > kLastLayer) ctx.Fail(fmt::format("a layer is from 0 to {}", kLastLayer));
  object.SetLayer(layer);
}

void LevelLoader::ReadTransform(SceneObject& object, const nlohmann::json& j, LoadContext& ctx,
                                const std::string& place) {
  Transform& t = object.GetTransform();
  if (j.contains("position")) {
    ctx.SetPlace(place + ".position");
    // Starts from the present position, which on a template's copy is the template's: [3, 4] over
    // (0, 0, 5) gives (3, 4, 5).
    t.SetLocalPosition(ReadVector(j["position"], t.LocalPosition(), ctx));
  }
  if (j.contains("rotation")) {
    ctx.SetPlace(place + ".rotation");
    Quaternion q;
    FieldCodec<Quaternion>::Read(q, j["rotation"], ctx);
    t.SetLocalRotation(q);
  }
  if (j.contains("scale")) {
    ctx.SetPlace(place + ".scale");
    // A two-number scale starts from 1, not from the present scale: [2, 3] gives (2, 3, 1), even
    // on a copy whose template has another z.
    const auto& s = j["scale"];
    // One number scales every axis alike.
    t.SetLocalScale(s.is_number() ? Vector3(static_cast<float>(ReadNumber(s, ctx))) : ReadVector(s, Vector3(1), ctx));
  }
  ctx.SetPlace(place);
}

Vector3 LevelLoader::ReadVector(const nlohmann::json& value, Vector3 start, LoadContext& ctx) {
  // [x, y] keeps the start's z.
  if (value.is_array() && value.size() == 2) {
    Vector2 xy;
    FieldCodec<Vector2>::Read(xy, value, ctx);
    return Vector3(xy, start.z);
  }
  FieldCodec<Vector3>::Read(start, value, ctx);
  return start;
}

void LevelLoader::ReadComponents(SceneObject& object, const nlohmann::json& list, LoadContext& ctx,
                                 const std::string& place) {
  ctx.SetPlace(place + ".components");
  if (!list.is_array()) ctx.Fail("expected a list of components");
  for (std::size_t i = 0; i < list.size(); ++i)
    ReadComponent(object, list[i], ctx, fmt::format("{}.components[{}]", place, i));
}

void LevelLoader::ReadChildren(SceneObject& object, const nlohmann::json& list, LoadContext& ctx,
                               const std::string& place) {
  ctx.SetPlace(place + ".children");
  if (!list.is_array()) ctx.Fail("expected a list of objects");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Each child's wish is stored on the child at once, since only the root's is passed up to the
    // caller.
    bool wants = true;
    SceneObject* child = Build(list[i], &object, ctx, fmt::format("{}.children[{}]", place, i), wants);
    _builder.SetWantsActive(*child, wants);  // the root is still inactive, so nothing runs yet
  }
}

void LevelLoader::ReadComponent(SceneObject& object, const nlohmann::json& j, LoadContext& ctx,
                                const std::string& place) {
  ctx.SetPlace(place);
  if (!j.is_object()) ctx.Fail("expected a component object, got " + JsonKind(j));
  CheckKeys(j, kComponentKeys, ctx);
  if (!j.contains("type") || !j["type"].is_string()) ctx.Fail("a component needs \"type\"");
  const std::string type = j["type"].get<std::string>();
  const ClassInfo* info = _engine.Registry().Find(type);
  if (!info) ctx.Fail("unknown component type \"" + type + "\"");
  // A type can be registered without a factory; overrides can still name it as a base, but it
  // cannot be created from a file.
  if (!info->factory) ctx.Fail("\"" + type + "\" cannot be placed in a level");
  // The component is attached before its fields are read, so if a field fails, it goes when Build
  // discards the object.
  Component* component = object.AddComponent(info->factory());
  if (j.contains("enabled")) component->SetEnabled(ReadFlag(j, "enabled", true, ctx, place));
  if (j.contains("fields")) {
    ctx.SetPlace(place + ".fields");
    if (!j["fields"].is_object()) ctx.Fail("expected {name: value}");
    ReadFields(*component, *info, j["fields"], ctx, place + ".fields");
  }
}

void LevelLoader::ReadFields(Object& target, const ClassInfo& info, const nlohmann::json& fields, LoadContext& ctx,
                             const std::string& place) {
  // nlohmann::json keeps object keys sorted, so fields load in key order, not in the order they
  // were written; a field's load should not count on another one having run.
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    // Gives places such as "objects[0].components[1].fields.mass".
    ctx.SetPlace(place + "." + it.key());
    const FieldInfo* field = info.FindField(it.key());
    if (!field || !field->load) ctx.Fail("unknown field \"" + it.key() + "\" of " + info.name);
    field->load(target, it.value(), ctx);
  }
  ctx.SetPlace(place);
}

}  // namespace rf
