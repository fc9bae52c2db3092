/*
 * Holds a level as its JSON tree and makes each edit straight in that tree, so what is saved is
 * what was read plus the edits. Props are addressed by their index in the objects list, which
 * Remove shifts, so an index must not be kept across it. KindAt tells which objects are props; the
 * others stay in the tree but cannot be picked. Props refer to each other by id, which Add hands
 * out and Remove cleans up after. Text writes the tree for a file, while PlayScene and EditScene
 * give copies for the game to load.
 */
#include "flow/editor/level_document.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "kernel/level_error.h"
#include "kernel/level_limits.h"
#include "kernel/level_loader.h"

namespace rf {
namespace {

using Json = LevelDocument::Json;

// Files keep three decimals: a snapped layout stays readable and byte-stable.
double Round(double v) { return std::round(v * 1000.0) / 1000.0; }

// The stage without its props, which NewLevel adds through Add so that they are made like those
// placed by hand. The trigger at the end is one unit high around y -10.5, so it starts at -10,
// below the background's lower edge at -8.1.
constexpr const char* kNewLevel = R"({"objects": [
 {"id": "camera", "name": "Main Camera", "position": [0, 0, -10],
  "components": [{"type": "Camera", "fields": {"_background": "#1E2235"}}]},
 {"name": "Background", "position": [0, 0, 5],
  "components": [{"type": "SpriteRenderer", "fields": {"_shape": "Rectangle", "_size": [9.2, 16.2], "_color": "#1E2235",
   "_useGradient": true, "_gradientColor": "#2B3150", "_sortingOrder": -100}}]},
 {"template": "assets/templates/system.json"},
 {"template": "assets/templates/level_ui.json"},
 {"template": "assets/templates/cutter.json"},
 {"template": "assets/templates/cut_particle.json"},
 {"name": "Fell off", "position": [0, -10.5],
  "components": [{"type": "BoxCollider", "fields": {"_isTrigger": true, "_size": [30, 1]}}, {"type": "DeathZone"}]}
]})";

// A missing id and one that is not a string both come back empty, which the callers take as no id.
std::string IdOf(const Json& object) {
  auto it = object.find("id");
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Goes down through the children too, since a reference may point at a nested object, as a moving
// anchor's points at its hook.
void CollectIds(const Json& object, std::set<std::string>& ids) {
  if (!object.is_object()) return;
  if (std::string id = IdOf(object); !id.empty()) ids.insert(id);
  if (auto it = object.find("children"); it != object.end() && it->is_array()) {
    for (const auto& child : *it) CollectIds(child, ids);
  }
}

// Only an object with \"ref\" as its single key counts as a reference; one with further keys is
// left as data. The key is checked before it is read because reading a missing key of a const
// object is undefined.
bool IsRefTo(const Json& value, const std::set<std::string>& ids) {
  if (!value.is_object() || value.size() != 1 || !value.contains("ref") || !value["ref"].is_string()) return false;
  return ids.count(value["ref"].get<std::string>()) > 0;
}

// Drops every field and list element that refers to one of the ids.
void DropRefs(Json& value, const std::set<std::string>& ids) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end();) {
      if (IsRefTo(it.value(), ids)) {
        // The iterator returned by erase already stands on the next entry, so only the other
        // branch steps on.
        it = value.erase(it);
      } else {
        DropRefs(it.value(), ids);
        ++it;
      }
    }
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size();) {
      if (IsRefTo(value[i], ids)) {
        // The next element slides into place i, so i stays; stepping on here would skip the second
        // of two neighbouring references.
        value.erase(i);
      } else {
        DropRefs(value[i], ids);
        ++i;
      }
    }
  }
}

Json Vec(Vector2 v) { return Json::array({Round(v.x), Round(v.y)}); }

// A third number, the depth, is ignored. Anything malformed gives the fallback, so a level edited
// by hand still gets usable values.
Vector2 ReadVec(const Json& object, const char* key, Vector2 fallback) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// The component of a type among the object's own, or null.
Json* ComponentOf(Json& object, const std::string& type) {
  // The pointer leads into the tree itself, so writing through it edits the level; it holds only
  // until the components list changes.
  auto it = object.find("components");
  if (it == object.end() || !it->is_array()) return nullptr;
  for (auto& c : *it) {
    if (c.is_object() && c.value("type", "") == type) return &c;
  }
  return nullptr;
}

// Creates the fields when they are missing or are not an object, so call it only in order to
// write.
Json& FieldsOf(Json& component) {
  if (!component.contains("fields") || !component["fields"].is_object()) component["fields"] = Json::object();
  return component["fields"];
}

// The hook is recognised by its RopeMovement component and not by its name or id, which a level
// may change.
Json* HookOf(Json& movingRope) {
  for (auto& child : movingRope["children"]) {
    if (Json* movement = ComponentOf(child, "RopeMovement")) return movement;
  }
  return nullptr;
}

// A wall has no template, so all of it is written out here. The collider comes first because
// SizeOf reads components[0], and both components carry the same size, which SetSize keeps equal.
// The corner radius 0.1 is half the thickness 0.2, the rule SetSize follows as well.
Json Wall(Vector2 at, const std::string& name) {
  const Json size = Json::array({2.0, 0.2});
  return Json{
      {"name", name},
      {"layer", 2},
      {"position", Vec(at)},
      {"rotation", 0},
      {"components", Json::array({Json{{"type", "BoxCollider"}, {"fields", Json{{"_size", size}, {"_friction", 0.5}}}},
                                  Json{{"type", "SpriteRenderer"},
                                       {"fields", Json{{"_shape", "RoundedRectangle"},
                                                       {"_size", size},
                                                       {"_cornerRadius", 0.1},
                                                       {"_color", "#3A4160"},
                                                       {"_outlineColor", "#5A6178"},
                                                       {"_outlineWidth", 0.04}}}}})}};
}

// The component a rope kind's template keeps its links in; null for other kinds.
const char* LinkType(PropKind kind) {
  // A moving anchor has links too but gives null here, because it has no template and keeps them
  // in its own component. LinkFields and LinksOf therefore handle it before asking.
  switch (kind) {
    case PropKind::Rope: return "DefaultRope";
    case PropKind::WaitingRope: return "RopeOnTrigger";
    case PropKind::ElasticRope: return "ElasticRope";
    default: return nullptr;
  }
}

constexpr float kHookAbove = 0.35f;    // a rope template's hook above its object
constexpr float kMovingTravel = 1.5f;  // a new moving anchor's path either side
constexpr int kNewRopeLinks = 8;

}  // namespace

LevelDocument LevelDocument::NewLevel() {
  LevelDocument doc(Json::parse(kNewLevel));
  // The weight goes in before the rope, because Make ties a rope to the nearest weight already in
  // the level.
  doc.Add(PropKind::Weight, {0, -0.4f});
  doc.Add(PropKind::Rope, {0, 2.0f});
  doc.Add(PropKind::Cup, {0, -6.0f});
  return doc;
}

LevelDocument LevelDocument::FromText(const std::string& text, const std::string& shownPath) {
  // Checked before parsing, so an oversized text costs no parsing work.
  if (text.size() > LevelLimits::kFileBytes)
    throw LevelError(shownPath, "", fmt::format("a level file holds at most {} bytes", LevelLimits::kFileBytes));
  // The loader's reading first: nesting, syntax and numbers, with the line and column.
  const nlohmann::json checked = LevelLoader::ParseText(text, shownPath);
  if (!checked.is_object() || !checked.contains("objects") || !checked["objects"].is_array())
    throw LevelError(shownPath, "", "expected an object with \"objects\": [ ... ]");
  // Checked once here because the editing methods look up keys in each object without asking
  // whether it is one.
  for (size_t i = 0; i < checked["objects"].size(); ++i) {
    if (!checked["objects"][i].is_object())
      throw LevelError(shownPath, fmt::format("objects[{}]", i), "expected an object");
  }
  // Parsed a second time, now into the document's own Json type; the first reading served only for
  // the checks.
  return LevelDocument(Json::parse(text));
}

LevelDocument LevelDocument::Open(const std::string& fullPath, const std::string& shownPath) {
  // Read once, as the loader reads it: what is not a regular file or is too long is
  // refused before it is read whole.
  return FromText(LevelLoader::ReadFile(fullPath, shownPath), shownPath);
}

std::string LevelDocument::Text() const { return _root.dump(1) + "\n"; }

void LevelDocument::CheckSize() const {
  // Measures the text exactly as it would be saved, indentation and last newline included. It only
  // throws and does not take the edit back, so restoring the earlier text is up to the caller.
  const size_t bytes = Text().size();
  if (bytes > LevelLimits::kFileBytes)
    throw EditRefused(
        fmt::format("the level would take {} bytes; a level file holds at most {}", bytes, LevelLimits::kFileBytes));
}

PropBox LevelDocument::BoxOf(size_t i) const {
  const Json& object = At(i);
  const auto kind = KindAt(i);
  PropBox box;
  // An object that is no known prop gets the default box; PickAt skips such objects before coming
  // here.
  if (!kind) return box;
  const PropInfo& info = PropPalette::Of(*kind);
  box.degrees = RotationOf(i);
  Vector2 scale = *kind == PropKind::Wall ? Vector2(1, 1) : ReadVec(object, "scale", {1, 1});
  // A wall's size is stored in world units in its components, so its scale is left out; the others
  // scale their palette box.
  Vector2 half = *kind == PropKind::Wall ? 0.5f * SizeOf(i) : info.pickHalf;
  // A negative scale mirrors a prop, but half sizes must stay positive: (0.5, 0.2) scaled by (-2,
  // 1) gives (1, 0.2). The offset below keeps the sign, so an off-centre box moves to the mirrored
  // side.
  box.half = {std::abs(half.x * scale.x), std::abs(half.y * scale.y)};
  const Vector2 offset = {info.pickCentre.x * scale.x, info.pickCentre.y * scale.y};
  // Set to the prop's position first because ToWorld works from the box's own centre and angle;
  // the next line then replaces it with the real centre.
  box.centre = PositionOf(i);
  box.centre = box.ToWorld(offset);
  return box;
}

std::optional<size_t> LevelDocument::PickAt(Vector2 world) const {
  // Goes from the last object to the first, so where boxes overlap the later one in the list is
  // picked. The test before the decrement also ends the loop at once for an empty list.
  for (size_t i = Count(); i-- > 0;) {
    if (KindAt(i) && BoxOf(i).Contains(world)) return i;
  }
  return std::nullopt;
}

std::string LevelDocument::UniqueId(const std::string& base) const {
  std::set<std::string> ids;
  // Gathers the ids of children as well. Ids inside template files are not read, only those
  // written in the level.
  for (const auto& object : _objects()) CollectIds(object, ids);
  if (!ids.count(base)) return base;
  // Numbering starts at 2: with \"weight\" taken the next is \"weight_2\", then \"weight_3\". A
  // gap left by a removed object is filled again.
  for (int n = 2;; ++n) {
    std::string id = fmt::format("{}_{}", base, n);
    if (!ids.count(id)) return id;
  }
}

// Not a pure search: a weight without an id is given one, so that the caller can refer to it.
// Distance is measured between object positions, and of two equally near weights the earlier in
// the list wins. None when the level has no weight.
std::optional<std::string> LevelDocument::NearestWeightId(Vector2 at) {
  std::optional<size_t> best;
  float bestDistance = 0;
  for (size_t i = 0; i < Count(); ++i) {
    const auto kind = KindAt(i);
    if (kind != PropKind::Weight && kind != PropKind::GreyWeight) continue;
    const float d = glm::length(PositionOf(i) - at);
    if (!best || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  if (!best) return std::nullopt;
  Json& weight = _objects()[*best];
  if (IdOf(weight).empty()) {
    // The id goes just after the template, where the shipped levels have it.
    Json named;
    // Copies key by key, because setting the id on the old object would put it at the end.
    for (auto it = weight.begin(); it != weight.end(); ++it) {
      named[it.key()] = it.value();
      if (it.key() == "template") named["id"] = UniqueId("weight");
    }
    weight = std::move(named);
  }
  return IdOf(weight);
}

// Builds the object without adding it to the list. The document can still change, since
// NearestWeightId may give an existing weight its id.
Json LevelDocument::Make(PropKind kind, Vector2 at) {
  const PropInfo& info = PropPalette::Of(kind);
  Json object;
  if (kind == PropKind::Wall) return Wall(at, info.name);
  if (kind == PropKind::MovingAnchor) {
    const std::string hook = UniqueId("moving_hook");
    Json fields{{"_hook", Json{{"ref", hook}}},
                {"_linkTemplate", "assets/templates/link.json"},
                {"_lineRendererMaterial", Json{{"color", "#C8A26B"}}},
                {"_linksCount", kNewRopeLinks},
                {"_linksMass", 1},
                {"_fallSound", "sounds/rope_fall.wav"}};
    if (auto weight = NearestWeightId(at)) fields["_targetWeight"] = Json{{"ref", *weight}};
    // The path is in world coordinates, while the hook's own position below is relative to the
    // rope. An anchor placed at (0, 2) runs from (-1.5, 2.35) to (1.5, 2.35), and MoveTo has to
    // shift these points separately.
    const float y = Round(at.y + kHookAbove);
    Json points = Json::array(
        {Json::array({Round(at.x - kMovingTravel), y, 0}), Json::array({Round(at.x + kMovingTravel), y, 0})});
    Json hookObject{
        {"id", hook},
        {"name", "Hook"},
        {"layer", 2},
        {"position", Json::array({0, kHookAbove})},
        {"components",
         Json::array({Json{{"type", "Body"}, {"fields", Json{{"_bodyType", 1}}}},
                      Json{{"type", "DistanceJoint"},
                           {"fields", Json{{"_autoConfigureDistance", true}, {"_autoConfigureConnectedAnchor", true}}}},
                      Json{{"type", "SpriteRenderer"},
                           {"fields", Json{{"_shape", "Circle"},
                                           {"_size", Json::array({0.3, 0.3})},
                                           {"_color", "#D9DCE6"},
                                           {"_outlineColor", "#5A6178"},
                                           {"_outlineWidth", 0.06}}}},
                      Json{{"type", "RopeMovement"}, {"fields", Json{{"_points", points}, {"_speed", 1.0}}}}})}};
    return Json{{"name", info.name},
                {"position", Vec(at)},
                {"components", Json::array({Json{{"type", "DefaultRope"}, {"fields", fields}}})},
                {"children", Json::array({hookObject})}};
  }
  object["template"] = info.templatePath;
  if (kind == PropKind::Weight) object["id"] = UniqueId("weight");
  if (kind == PropKind::GreyWeight) object["id"] = UniqueId("grey_weight");
  object["name"] = info.name;
  object["position"] = Vec(at);
  if (const char* type = LinkType(kind)) {
    Json fields{{"_linksCount", kNewRopeLinks}, {"_linksMass", 1}};
    // A waiting rope is left without a target weight; the other rope kinds are tied to the nearest
    // one, or to none when the level has no weight.
    if (kind != PropKind::WaitingRope) {
      if (auto weight = NearestWeightId(at)) fields["_targetWeight"] = Json{{"ref", *weight}};
    }
    object["overrides"] = Json{{type, fields}};
  }
  return object;
}

// Returns the index of the new prop, always at the end of the list. The star limit is checked
// before anything changes, so a refusal leaves the level as it was.
size_t LevelDocument::Add(PropKind kind, Vector2 at) {
  if (kind == PropKind::Star && StarCount() >= kMaxStars)
    throw EditRefused(fmt::format("a level holds at most {} stars", kMaxStars));
  if (kind != PropKind::Portal) {
    _objects().push_back(Make(kind, at));
    return Count() - 1;
  }
  // A portal pair: each one's exit is the other; the second a little to the right.
  const std::string a = UniqueId("portal"), b = UniqueId(a + "_exit");
  Json first = Make(kind, at), second = Make(kind, at + Vector2(2.0f, 0));
  // Both ids are chosen before either portal is in the list. The suffix keeps them apart:
  // \"portal\" with \"portal_exit\", then \"portal_2\" with \"portal_2_exit\".
  first["id"] = a;
  second["id"] = b;
  first["name"] = "Portal in";
  second["name"] = "Portal out";
  first["overrides"] = Json{{"Portal", Json{{"_exit", Json{{"ref", b}}}}}};
  second["overrides"] = Json{{"Portal", Json{{"_exit", Json{{"ref", a}}}}}};
  _objects().push_back(std::move(first));
  _objects().push_back(std::move(second));
  // The entrance's index, since the exit was pushed after it.
  return Count() - 2;
}

void LevelDocument::Remove(size_t i) {
  std::set<std::string> gone;
  // The ids are taken before anything is erased; afterwards they could not be read, and references
  // to them would stay in the level.
  CollectIds(At(i), gone);
  std::vector<size_t> doomed = {i};
  if (KindAt(i) == PropKind::Portal) {
    // Its partner is the portal whose exit it is.
    for (size_t j = 0; j < Count(); ++j) {
      if (j == i || KindAt(j) != PropKind::Portal) continue;
      const Json& overrides = At(j).value("overrides", Json::object());
      const Json& exit = overrides.value("Portal", Json::object()).value("_exit", Json::object());
      if (IsRefTo(exit, gone)) {
        CollectIds(At(j), gone);
        doomed.push_back(j);
      }
    }
  }
  // Sorting the reversed range gives descending order. With portals at 5 and 6, erasing 5 first
  // would move the other to 5 and the second erase would hit a wrong object.
  std::sort(doomed.rbegin(), doomed.rend());
  for (size_t d : doomed) _objects().erase(d);
  // Runs over the remaining objects, so a rope tied to a removed weight loses its _targetWeight
  // field instead of pointing at nothing.
  DropRefs(_objects(), gone);
}

Vector2 LevelDocument::PositionOf(size_t i) const { return ReadVec(At(i), "position", {0, 0}); }

void LevelDocument::MoveTo(size_t i, Vector2 at) {
  Json& object = _objects()[i];
  // Taken before the position is overwritten, because the path of a moving anchor needs the old
  // place.
  const Vector2 delta = at - PositionOf(i);
  Json position = Vec(at);
  // A position's depth stays: it orders the drawing.
  if (auto it = object.find("position"); it != object.end() && it->is_array() && it->size() > 2)
    position.push_back((*it)[2]);
  object["position"] = position;
  if (KindAt(i) == PropKind::MovingAnchor) {
    if (Json* movement = HookOf(object)) {
      // The path holds world coordinates, so it moves by the same amount: from (0, 2) to (1, 2.5)
      // a point at (-1.5, 2.35) goes to (-0.5, 2.85).
      for (auto& p : FieldsOf(*movement)["_points"]) {
        if (!p.is_array() || p.size() < 2) continue;
        p[0] = Round(p[0].get<double>() + delta.x);
        p[1] = Round(p[1].get<double>() + delta.y);
      }
    }
  }
}

float LevelDocument::RotationOf(size_t i) const {
  auto it = At(i).find("rotation");
  return it != At(i).end() && it->is_number() ? it->get<float>() : 0.0f;
}

void LevelDocument::SetRotation(size_t i, float degrees) {
  // Brings the angle into the range above -180 up to 180. fmod keeps the sign, so both ends need a
  // check: 270 becomes -90, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  _objects()[i]["rotation"] = Round(d);
}

// World units for a wall but a scale factor for other props; SetSize takes the same, each with its
// own limits.
Vector2 LevelDocument::SizeOf(size_t i) const {
  if (KindAt(i) == PropKind::Wall) {
    const Json& fields = At(i)["components"][0].value("fields", Json::object());
    return ReadVec(fields, "_size", {1, 1});
  }
  return ReadVec(At(i), "scale", {1, 1});
}

void LevelDocument::SetSize(size_t i, Vector2 size) {
  Json& object = _objects()[i];
  if (KindAt(i) == PropKind::Wall) {
    const Vector2 s = glm::clamp(size, Vector2(kMinWall), Vector2(kMaxWall));
    // The collider and the sprite change together, so that the wall is hit where it is drawn.
    FieldsOf(*ComponentOf(object, "BoxCollider"))["_size"] = Vec(s);
    Json& look = FieldsOf(*ComponentOf(object, "SpriteRenderer"));
    look["_size"] = Vec(s);
    // Half the shorter side rounds the ends fully: a wall of 2 by 0.4 gets 0.2. A wall without a
    // radius is given none.
    if (look.contains("_cornerRadius")) look["_cornerRadius"] = Round(0.5f * std::min(s.x, s.y));
    return;
  }
  object["scale"] = Vec(glm::clamp(size, Vector2(kMinScale), Vector2(kMaxScale)));
}

// Makes the missing objects on the way to the fields, so it is meant for writing; LinksOf searches
// on its own to leave the level untouched. Null for a kind without links.
Json* LevelDocument::LinkFields(size_t i) {
  Json& object = _objects()[i];
  const auto kind = KindAt(i);
  if (kind == PropKind::MovingAnchor) return &FieldsOf(object["components"][0]);
  const char* type = kind ? LinkType(*kind) : nullptr;
  if (!type) return nullptr;
  if (!object.contains("overrides") || !object["overrides"].is_object()) object["overrides"] = Json::object();
  Json& overrides = object["overrides"];
  if (!overrides.contains(type) || !overrides[type].is_object()) overrides[type] = Json::object();
  return &overrides[type];
}

int LevelDocument::LinksOf(size_t i) const {
  const auto kind = KindAt(i);
  if (!kind || (kind != PropKind::MovingAnchor && !LinkType(*kind))) return 0;
  // The template's own count stands until a level overrides it.
  constexpr int kTemplateLinks = 12;
  const Json& object = At(i);
  const Json* fields = nullptr;
  // The moving anchor must be taken first, because LinkType is null for it and the lookup below
  // needs a name.
  if (kind == PropKind::MovingAnchor) {
    const Json& rope = object["components"][0];
    if (auto it = rope.find("fields"); it != rope.end()) fields = &*it;
  } else if (auto overrides = object.find("overrides"); overrides != object.end() && overrides->is_object()) {
    if (auto it = overrides->find(LinkType(*kind)); it != overrides->end()) fields = &*it;
  }
  if (!fields || !fields->is_object()) return kTemplateLinks;
  auto links = fields->find("_linksCount");
  return links != fields->end() && links->is_number_integer() ? links->get<int>() : kTemplateLinks;
}

void LevelDocument::SetLinks(size_t i, int links) {
  // Does nothing for a prop without links, and brings a count outside the limits to the nearest
  // one.
  if (Json* fields = LinkFields(i)) (*fields)["_linksCount"] = std::clamp(links, kMinLinks, kMaxLinks);
}

int LevelDocument::StarCount() const {
  int stars = 0;
  for (size_t i = 0; i < Count(); ++i) stars += KindAt(i) == PropKind::Star ? 1 : 0;
  return stars;
}

// Writing out and parsing again turns the document's Json into the plain type the game takes. The
// result is a separate copy, so play cannot change the document.
nlohmann::json LevelDocument::PlayScene() const { return nlohmann::json::parse(_root.dump()); }

nlohmann::json LevelDocument::EditScene() const {
  nlohmann::json scene = PlayScene();
  auto& objects = scene["objects"];
  nlohmann::json kept = nlohmann::json::array();
  for (size_t i = 0; i < objects.size(); ++i) {
    // The copy has the same order as the document, so i means the same object in both. Collecting
    // into a new list keeps that true, where erasing on the way would shift the indices. In the
    // result, objects after a dropped one have lower indices than in the document.
    if (!PropPalette::PlayOnly(At(i))) kept.push_back(std::move(objects[i]));
  }
  objects = std::move(kept);
  return scene;
}

}  // namespace rf
