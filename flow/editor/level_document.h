#pragma once
// A level file as the editor holds it: the scene file's objects in their order and with
// their keys in their order, so a file the editor saved and opens again saves to the same
// bytes. The props of the palette are edited in place (position, turn, size, links);
// everything else in the file (camera, background, interface, hand-made objects) is kept
// as it stands. The level limits hold for everything it opens or makes: the text is read
// as the loader reads it, and what it builds is checked by the loader when it is shown.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/math_types.h"
#include "flow/editor/prop_box.h"
#include "flow/editor/prop_palette.h"

namespace rf {

// An edit that would make a level the game cannot play, with the reason.
class EditRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelDocument {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr int kMaxStars = 3;
  static constexpr int kMinLinks = 2;
  static constexpr int kMaxLinks = 30;
  static constexpr float kMinScale = 0.3f;
  static constexpr float kMaxScale = 4.0f;
  static constexpr float kMinWall = 0.1f;
  static constexpr float kMaxWall = 9.0f;

  // An empty layout: no objects at all.
  LevelDocument() : _root(Json{{"objects", Json::array()}}) {}
  // A level to start from: camera, background, interface, a rope, its weight, a cup
  // and the zone that catches a weight that falls off.
  static LevelDocument NewLevel();
  // Throws LevelError naming shownPath and the place.
  static LevelDocument FromText(const std::string& text, const std::string& shownPath);
  static LevelDocument Open(const std::string& fullPath, const std::string& shownPath);
  // The file's bytes: one space of indent, a newline at the end.
  std::string Text() const;
  // Throws EditRefused when the text is past the level file's size.
  void CheckSize() const;

  size_t Count() const { return _objects().size(); }
  const Json& At(size_t i) const { return _objects()[i]; }
  std::optional<PropKind> KindAt(size_t i) const { return PropPalette::Recognise(At(i)); }
  PropBox BoxOf(size_t i) const;
  // The frontmost prop whose box holds the point (world units); none over anything else.
  std::optional<size_t> PickAt(Vector2 world) const;

  // Places a prop (a portal places its pair, the second just after it) and returns its
  // index. Throws EditRefused for a fourth star.
  size_t Add(PropKind kind, Vector2 at);
  // Removes a prop (a portal with its partner); references to what went are dropped, so
  // a rope whose weight went looks for another.
  void Remove(size_t i);

  Vector2 PositionOf(size_t i) const;
  // A moving anchor's path goes along.
  void MoveTo(size_t i, Vector2 at);
  float RotationOf(size_t i) const;
  void SetRotation(size_t i, float degrees);
  // A wall's width and height in world units; any other prop's scale.
  Vector2 SizeOf(size_t i) const;
  void SetSize(size_t i, Vector2 size);
  // A rope's links (its length); 0 for what has none.
  int LinksOf(size_t i) const;
  void SetLinks(size_t i, int links);
  int StarCount() const;

  // The scene as the game plays it.
  nlohmann::json PlayScene() const;
  // The scene without what only play needs (interface, cutter, particles): the still
  // picture the player edits on.
  nlohmann::json EditScene() const;

 private:
  explicit LevelDocument(Json root) : _root(std::move(root)) {}
  Json& _objects() { return _root["objects"]; }
  const Json& _objects() const { return _root["objects"]; }
  Json Make(PropKind kind, Vector2 at);
  std::string UniqueId(const std::string& base) const;
  std::optional<std::string> NearestWeightId(Vector2 at);
  // The fields of the component that carries a rope's links, made when missing.
  Json* LinkFields(size_t i);

  Json _root;
};

}  // namespace rf
