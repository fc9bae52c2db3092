#pragma once
// The props a player can place in the editor, one entry each: the palette tile's label
// and look, the template a placed prop copies, the part of it a press picks, and which
// handles it has. A level's object is recognised as one of them by its template (walls
// and moving anchors, which have none, by their components), so a shipped level opens
// with its props editable and everything else kept as it stands.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/math_types.h"

namespace rf {

enum class PropKind {
  Weight,
  GreyWeight,
  Rope,
  WaitingRope,
  MovingAnchor,
  Cup,
  WrongCup,
  Star,
  Spikes,
  Hazard,
  Fan,
  Platform,
  TurningBar,
  Bubble,
  Puffer,
  Portal,
  Wall,
  ElasticRope,
  GravitySwitch,
  LaserGate,
};

struct PropInfo {
  PropKind kind;
  const char* label;         // on the palette tile
  const char* name;          // a placed prop's object name
  const char* templatePath;  // empty for the kinds built in place (walls, moving anchors)
  const char* colour;        // the tile's icon
  // What a press picks, in the prop's own frame before its scale: a box around a centre.
  Vector2 pickCentre;
  Vector2 pickHalf;
  bool turns;      // has a turn handle
  bool sizes;      // has a size handle
  bool lengthens;  // has a length handle (ropes: their number of links)
};

class PropPalette {
 public:
  using Json = nlohmann::ordered_json;

  // Every entry, in the palette's order.
  static const std::vector<PropInfo>& All();
  static const PropInfo& Of(PropKind kind);
  // The kind a level object is, or none for what the editor leaves alone (camera,
  // background, interface, decorations).
  static std::optional<PropKind> Recognise(const Json& object);
  // Whether the object only serves play (interface, cutter, particles): the editor's
  // still picture of the level goes without it.
  static bool PlayOnly(const Json& object);
};

}  // namespace rf
