/*
 * Matches the JSON objects of a level to the editor's prop kinds. One fixed table serves both
 * directions: Of looks a row up by kind, and Recognise compares an object's template path with the
 * rows, turning to component patterns for the two kinds without a template. PlayOnly is a separate
 * test against a short list of template paths. The helpers answer a missing key with an empty
 * value or false, so such an object simply matches nothing.
 */
#include "flow/editor/prop_palette.h"

#include <algorithm>
#include <array>

namespace rf {
namespace {

constexpr const char* kTemplates = "assets/templates/";

std::string TemplateOf(const PropPalette::Json& object) {
  auto it = object.find("template");
  return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// Keeps the order of the array, which matters because callers compare whole lists. JSON that is no
// object, or has no component array, gives an empty list.
std::vector<std::string> ComponentTypes(const PropPalette::Json& object) {
  std::vector<std::string> types;
  auto it = object.find("components");
  if (it == object.end() || !it->is_array()) return types;
  for (const auto& c : *it) {
    // The order of these checks matters: contains must come before the lookup, since indexing a
    // const JSON object with a missing key is undefined.
    if (c.is_object() && c.contains("type") && c["type"].is_string()) types.push_back(c["type"].get<std::string>());
  }
  return types;
}

// Looks at direct children only; the type may stand anywhere among a child's components.
bool HasChildWith(const PropPalette::Json& object, const std::string& type) {
  auto it = object.find("children");
  if (it == object.end() || !it->is_array()) return false;
  for (const auto& child : *it) {
    const auto types = ComponentTypes(child);
    if (std::find(types.begin(), types.end(), type) != types.end()) return true;
  }
  return false;
}

// The comparison is exact: a third component or the reverse order makes it fail. A collider
// without an _isTrigger field counts as solid.
bool IsSolidWall(const PropPalette::Json& object) {
  if (ComponentTypes(object) != std::vector<std::string>{"BoxCollider", "SpriteRenderer"}) return false;
  const auto& fields = object["components"][0].value("fields", PropPalette::Json::object());
  return !fields.value("_isTrigger", false);
}

}  // namespace

const std::vector<PropInfo>& PropPalette::All() {
  // Built on the first call and kept until the program ends, so references to rows stay valid. The
  // two pairs in a row are the pick box's centre and half size: the cup's {0, 0.55} and {0.8, 0.6}
  // span x from -0.8 to 0.8 and y from -0.05 to 1.15. The three flags stand for the turn, size and
  // length handles, in that order.
  static const std::vector<PropInfo> all = {
      {PropKind::Weight,
       "WEIGHT",
       "Weight",
       "assets/templates/weight.json",
       "#FF7A45",
       {0, 0},
       {0.45f, 0.45f},
       false,
       false,
       false},
      {PropKind::GreyWeight,
       "GREY",
       "Other weight",
       "assets/templates/weight_other.json",
       "#7A86A8",
       {0, 0},
       {0.45f, 0.45f},
       false,
       false,
       false},
      {PropKind::Rope,
       "ROPE",
       "Rope",
       "assets/templates/rope.json",
       "#C8A26B",
       {0, 0.35f},
       {0.35f, 0.35f},
       false,
       false,
       true},
      {PropKind::WaitingRope,
       "WAITING",
       "Trigger rope",
       "assets/templates/rope_on_trigger.json",
       "#D9DCE6",
       {0, 0.35f},
       {0.45f, 0.45f},
       false,
       false,
       true},
      {PropKind::MovingAnchor, "MOVING", "Moving rope", "", "#D9DCE6", {0, 0.35f}, {0.4f, 0.4f}, false, true, true},
      {PropKind::Cup,
       "CUP",
       "Finish",
       "assets/templates/finish_cup.json",
       "#26C08A",
       {0, 0.55f},
       {0.8f, 0.6f},
       true,
       true,
       false},
      {PropKind::WrongCup,
       "WRONG",
       "Wrong finish",
       "assets/templates/finish_cup_wrong.json",
       "#8A2BE2",
       {0, 0.55f},
       {0.8f, 0.6f},
       true,
       true,
       false},
      {PropKind::Star,
       "STAR",
       "Star",
       "assets/templates/star.json",
       "#FFF0A0",
       {0, 0},
       {0.35f, 0.35f},
       false,
       false,
       false},
      {PropKind::Spikes,
       "SPIKES",
       "Spikes",
       "assets/templates/death_object.json",
       "#D7263D",
       {0, 0},
       {0.8f, 0.22f},
       true,
       true,
       false},
      {PropKind::Hazard,
       "HAZARD",
       "Death zone",
       "assets/templates/death_zone.json",
       "#D7263D",
       {0, 0},
       {1.5f, 0.33f},
       true,
       true,
       false},
      {PropKind::Fan,
       "FAN",
       "Fan",
       "assets/templates/ventilator.json",
       "#A0C8FF",
       {0, -0.1f},
       {0.9f, 1.65f},
       true,
       true,
       false},
      {PropKind::Platform,
       "BOUNCE",
       "Bouncing platform",
       "assets/templates/jump_platform.json",
       "#F2F2F2",
       {0, 0},
       {0.9f, 0.2f},
       true,
       true,
       false},
      {PropKind::TurningBar,
       "TURNING",
       "Turning bar",
       "assets/templates/rotate_object.json",
       "#7A86A8",
       {0, 0},
       {1.0f, 0.2f},
       true,
       true,
       false},
      {PropKind::Bubble,
       "BUBBLE",
       "Bubble",
       "assets/templates/bubble.json",
       "#7FD8FF",
       {0, 0},
       {0.55f, 0.55f},
       false,
       true,
       false},
      {PropKind::Puffer,
       "PUFFER",
       "Air puffer",
       "assets/templates/air_puffer.json",
       "#D9DCE6",
       {0, 0.1f},
       {0.45f, 0.45f},
       true,
       false,
       false},
      {PropKind::Portal,
       "PORTAL",
       "Portal",
       "assets/templates/portal.json",
       "#A98BFF",
       {0, 0},
       {0.55f, 0.55f},
       true,
       false,
       false},
      {PropKind::Wall, "WALL", "Wall", "", "#3A4160", {0, 0}, {0.5f, 0.5f}, true, true, false},
      {PropKind::ElasticRope,
       "ELASTIC",
       "Elastic rope",
       "assets/templates/elastic_rope.json",
       "#E0A93C",
       {0, 0.35f},
       {0.35f, 0.35f},
       false,
       false,
       true},
      {PropKind::GravitySwitch,
       "GRAVITY",
       "Gravity switch",
       "assets/templates/gravity_switch.json",
       "#A070F8",
       {0, 0},
       {0.5f, 0.5f},
       false,
       false,
       false},
      {PropKind::LaserGate,
       "LASER",
       "Laser gate",
       "assets/templates/laser_gate.json",
       "#D7263D",
       {0, 0},
       {2.15f, 0.3f},
       true,
       false,
       false},
  };
  return all;
}

const PropInfo& PropPalette::Of(PropKind kind) {
  const auto& all = All();
  // The search result is dereferenced unchecked, so each PropKind needs a row; a kind added to the
  // enum alone would read past the end of the table.
  return *std::find_if(all.begin(), all.end(), [kind](const PropInfo& p) { return p.kind == kind; });
}

std::optional<PropKind> PropPalette::Recognise(const Json& object) {
  if (!object.is_object()) return std::nullopt;
  const std::string path = TemplateOf(object);
  // An empty path must not reach the loop: the moving anchor and the wall have an empty
  // templatePath, so an object without a template would be taken for a moving anchor, the first of
  // the two. A path that matches no row ends the search without trying the components.
  if (!path.empty()) {
    for (const PropInfo& p : All()) {
      if (path == p.templatePath) return p.kind;
    }
    return std::nullopt;
  }
  const auto types = ComponentTypes(object);
  // DefaultRope has to be the sole component of the object itself, with RopeMovement on one of its
  // children.
  if (types == std::vector<std::string>{"DefaultRope"} && HasChildWith(object, "RopeMovement"))
    return PropKind::MovingAnchor;
  if (IsSolidWall(object)) return PropKind::Wall;
  return std::nullopt;
}

bool PropPalette::PlayOnly(const Json& object) {
  static const std::array<std::string, 5> kPlayOnly = {"level_ui.json", "cutter.json", "cut_particle.json",
                                                       "tutorial_hand.json", "pointer_hand.json"};
  const std::string path = TemplateOf(object);
  // Whole paths are compared: assets/templates/cutter.json matches, a bare cutter.json does not.
  return std::any_of(kPlayOnly.begin(), kPlayOnly.end(),
                     [&](const std::string& name) { return path == std::string(kTemplates) + name; });
}

}  // namespace rf
