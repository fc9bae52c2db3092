/*
 * Rewrites a scene's JSON into a shorter one by leaving out values the loader would fill in
 * anyway. Compact sends each root object through Object, which shortens its numbers and then picks
 * a path: PlainObject compares with the fixed defaults and goes on into the children,
 * TemplateObject compares with the template's own values and its component fields. The work is
 * done on copies, and a value that cannot be compared with certainty stays in place.
 */
#include "kernel/level_compactor.h"

#include <cmath>

#include "kernel/engine.h"
#include "kernel/level_error.h"

namespace rf {
namespace {

using json = nlohmann::json;

// From here up doubles lie at least 2 apart, so a whole value may already be a rounded one; such
// numbers stay floats.
constexpr double kLargestWholeDouble = 9007199254740992.0;  // 2^53

// 4.0 as 4: the loader reads a number field from either.
json WholeNumbers(const json& j) {
  if (j.is_number_float()) {
    const double v = j.get<double>();
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < kLargestWholeDouble) return static_cast<long long>(v);
    return j;
  }
  if (j.is_array() || j.is_object()) {
    // Iterating an object visits its values, so keys stay as they are.
    json out = j;
    for (auto it = out.begin(); it != out.end(); ++it) *it = WholeNumbers(*it);
    return out;
  }
  return j;
}

// Numbers, switches, colours and lists of them mean the same in every file.
bool SameInAnyFile(const json& j) {
  if (j.is_number() || j.is_boolean()) return true;
  // A text that starts with # is taken as a colour. Any other could be a path or an id that means
  // something else in another file, so it counts as different even when the letters match.
  if (j.is_string()) return j.get_ref<const std::string&>().rfind('#', 0) == 0;
  if (j.is_array()) {
    for (const auto& e : j) {
      if (!SameInAnyFile(e)) return false;
    }
    return true;
  }
  return false;
}

// Compares as doubles, so 0 and 0.0 are equal. The null that Vector3Of gives for a form it does
// not take is no list, so the answer is false and the key stays.
bool SameNumbers(const json& a, const json& b) {
  if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!a[i].is_number() || !b[i].is_number() || a[i].get<double>() != b[i].get<double>()) return false;
  }
  return true;
}

// A transform key as the loader reads it: three numbers, or none for a form it does not
// take (the loader reports that one itself).
json Vector3Of(const json& j, const char* key, const json& fallback) {
  if (!j.is_array() && !j.is_number()) return json();
  if (j.is_number()) {
    // A single number turns about z: 30 becomes [0, 0, 30].
    if (std::string(key) == "rotation") return json::array({0, 0, j});
    if (std::string(key) == "scale") return json::array({j, j, j});
    return json();
  }
  if (j.size() == 3) return j;
  if (j.size() == 2) {
    if (std::string(key) == "scale") return json::array({j[0], j[1], 1});
    // Two numbers leave z to the fallback: [1, 2] over a template's [0, 0, 5] becomes [1, 2, 5].
    if (std::string(key) == "position" && fallback.is_array() && fallback.size() == 3)
      return json::array({j[0], j[1], fallback[2]});
  }
  return json();
}

const json kZero = json::array({0, 0, 0});
const json kOne = json::array({1, 1, 1});

}  // namespace

json LevelCompactor::Compact(const json& scene) const {
  // With no list of objects there is nothing to compare with defaults, so just the numbers are
  // shortened.
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return WholeNumbers(scene);
  json out = scene;
  for (auto& object : out["objects"]) object = Object(object);
  return out;
}

json LevelCompactor::Object(const json& object) const {
  if (!object.is_object()) return object;
  // Comes before the comparisons because PlainObject tests the layer for an integer: 0.0 has to be
  // 0 by then.
  json o = WholeNumbers(object);
  return o.contains("template") ? TemplateObject(std::move(o)) : PlainObject(std::move(o));
}

json LevelCompactor::PlainObject(json o) const {
  auto dropIf = [&](const char* key, auto&& isDefault) {
    if (o.contains(key) && isDefault(o[key])) o.erase(key);
  };
  dropIf("active", [](const json& v) { return v == true; });
  dropIf("keep", [](const json& v) { return v == false; });
  dropIf("layer", [](const json& v) { return v.is_number_integer() && v.get<long long>() == 0; });
  for (const char* key : {"position", "rotation"}) {
    dropIf(key, [&](const json& v) { return SameNumbers(Vector3Of(v, key, kZero), kZero); });
  }
  dropIf("scale", [](const json& v) { return SameNumbers(Vector3Of(v, "scale", kOne), kOne); });
  // An object without a name goes by its id, the same order TemplateObject uses for builtName.
  if (o.contains("name") && o.contains("id") && o["name"] == o["id"]) o.erase("name");
  if (o.contains("components") && o["components"].is_array()) {
    // The entry itself stays even when nothing but its type is left, since it is what says the
    // object has the component.
    for (auto& c : o["components"]) {
      if (!c.is_object()) continue;
      if (c.contains("enabled") && c["enabled"] == true) c.erase("enabled");
      if (c.contains("fields") && c["fields"].is_object() && c["fields"].empty()) c.erase("fields");
    }
  }
  if (o.contains("children") && o["children"].is_array()) {
    for (auto& child : o["children"]) child = Object(child);
  }
  for (const char* key : {"components", "children"}) {
    dropIf(key, [](const json& v) { return v.is_array() && v.empty(); });
  }
  return o;
}

json LevelCompactor::TemplateObject(json o) const {
  if (!o["template"].is_string()) return o;
  Template tmpl;
  try {
    tmpl = _engine.LoadTemplate(o["template"].get<std::string>());
  } catch (const LevelError&) {
    return o;  // the loader will say why
  }
  // A shortened copy, so the loaded template is not changed.
  const json root = WholeNumbers(*tmpl.Root());
  // A template made from a template takes its values from further down: left as it is.
  if (root.contains("template")) return o;
  // What the object would have without the key: the template's value, else the default. An
  // "active" of true over a template that says false therefore stays, though true is the default.
  auto own = [&](const char* key, const json& fallback) { return root.contains(key) ? root[key] : fallback; };
  auto dropIfOwn = [&](const char* key, const json& fallback) {
    if (o.contains(key) && SameInAnyFile(o[key]) && o[key] == own(key, fallback)) o.erase(key);
  };
  dropIfOwn("active", true);
  dropIfOwn("keep", false);
  dropIfOwn("layer", 0);
  // The name the object gets without one of its own: the template's name, else its id, else
  // "Object".
  const json builtName = root.value("name", root.value("id", std::string("Object")));
  if (o.contains("name") && o["name"] == builtName) o.erase("name");
  for (const char* key : {"position", "rotation", "scale"}) {
    if (!o.contains(key)) continue;
    const json base = std::string(key) == "scale" ? kOne : kZero;
    // The template's short forms are completed first: its position [1, 2] counts as [1, 2, 0], so
    // an object's [1, 2] or [1, 2, 0] is dropped and [1, 2, 3] kept.
    const json theirs = root.contains(key) ? Vector3Of(root[key], key, base) : base;
    if (SameNumbers(Vector3Of(o[key], key, theirs), theirs)) o.erase(key);
  }
  if (o.contains("overrides") && o["overrides"].is_object()) {
    StripOverrides(o["overrides"], root);
    if (o["overrides"].empty()) o.erase("overrides");
  }
  return o;
}

// Removes the fields that repeat the template's value, then the overrides that are empty. Without
// a target the fields are left alone. Both loops step on only when they keep an entry, because
// erase already returns the next one.
void LevelCompactor::StripOverrides(json& overrides, const json& root) const {
  for (auto it = overrides.begin(); it != overrides.end();) {
    const json* target = OverrideTarget(it.key(), root);
    if (target && it.value().is_object() && target->contains("fields") && (*target)["fields"].is_object()) {
      const json& theirs = (*target)["fields"];
      json& mine = it.value();
      for (auto f = mine.begin(); f != mine.end();) {
        if (SameInAnyFile(f.value()) && theirs.contains(f.key()) && theirs[f.key()] == f.value()) {
          f = mine.erase(f);
        } else {
          ++f;
        }
      }
    }
    if (it.value().is_object() && it.value().empty()) {
      it = overrides.erase(it);
    } else {
      ++it;
    }
  }
}

// The component an override of `type` reaches: the root's first whose class derives
// from it, as the loader finds it.
const json* LevelCompactor::OverrideTarget(const std::string& type, const json& root) const {
  const ClassInfo* wanted = _engine.Registry().Find(type);
  if (!wanted || !root.contains("components") || !root["components"].is_array()) return nullptr;
  for (const json& c : root["components"]) {
    // An unreadable entry or unknown class ends the search instead of being skipped: it might be
    // the first match, and a later component would then be the wrong one to compare with. The
    // pointer returned below leads into root and lasts no longer than it.
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return nullptr;
    const ClassInfo* info = _engine.Registry().Find(c["type"].get<std::string>());
    if (!info) return nullptr;
    if (info->DerivesFrom(*wanted)) return &c;
  }
  return nullptr;
}

}  // namespace rf
