/*
 * Builds the hand once as interface objects and from then on only poses, fades and hides them. The
 * parts are children of a root placed at the fingertip, so moving, tilting or scaling the root
 * carries them all. The stroke is a sibling of that root, which keeps it free of the hand's tilt
 * and press scale but means it has to be posed and hidden separately. Show and Hide work through
 * the Refs that Build fills and do nothing before it.
 */
#include "flow/hint_ghost_hand.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "kernel/engine.h"
#include "kernel/transform.h"
#include "kernel/ui/image.h"
#include "kernel/ui/ui_rect.h"

namespace rf {
namespace {

// One shape of the hand, placed relative to the root. The finger's centre at y -20 with a height
// of 44 puts its upper end at y 2, about on the root's point.
struct Part {
  const char* name;
  SpriteShape shape;
  Vector2 centre;  // from the fingertip, in pixels of the upright hand
  Vector2 size;
  float angle;
};

// Drawn in order: the palm first, the finger last, over the knuckles.
constexpr Part kParts[] = {
    {"Palm", SpriteShape::RoundedRectangle, {8, -60}, {42, 40}, 0},
    {"Knuckle 1", SpriteShape::Capsule, {8, -38}, {13, 24}, 0},
    {"Knuckle 2", SpriteShape::Capsule, {19, -40}, {13, 22}, 0},
    {"Knuckle 3", SpriteShape::Capsule, {29, -44}, {12, 18}, 0},
    {"Thumb", SpriteShape::Capsule, {-12, -58}, {14, 32}, 40},
    {"Finger", SpriteShape::Capsule, {-3, -20}, {15, 44}, 0},
};

}  // namespace

void HintGhostHand::Build(Engine& engine, SceneObject& parent) {
  // The stroke first, so the hand is drawn over it.
  SceneObject* stroke = engine.CreateObject("Ghost stroke", &parent);
  auto* strokeRect = stroke->AddComponent<UiRect>();
  // Anchored to the parent's lower left corner, as the hand's root is, so both take the same pixel
  // positions.
  strokeRect->SetAnchors({0, 0}, {0, 0});
  strokeRect->SetPivot({0.5f, 0.5f});
  auto* strokeImage = stroke->AddComponent<Image>();
  strokeImage->SetShape(SpriteShape::Capsule);
  strokeImage->SetColor(Color::FromHex("#4C6FFF"));
  // The ghost lies over the level, so its images must not catch the player's presses.
  strokeImage->SetRaycastTarget(false);
  _stroke = Ref<Image>(strokeImage);
  stroke->SetActive(false);

  SceneObject* hand = engine.CreateObject("Ghost hand", &parent);
  auto* root = hand->AddComponent<UiRect>();
  root->SetAnchors({0, 0}, {0, 0});
  root->SetPivot({0.5f, 0.5f});
  // With no size, the root is just the fingertip's point: parts anchored to its centre sit at
  // their offsets from the fingertip, and the tilt and the press scale turn and shrink the hand
  // about it.
  root->SetSize({0, 0});
  hand->GetTransform().SetLocalAngle(kTilt);
  _root = Ref<UiRect>(root);
  for (const Part& part : kParts) {
    SceneObject* piece = engine.CreateObject(part.name, hand);
    auto* rect = piece->AddComponent<UiRect>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(part.centre);
    rect->SetSize(part.size);
    piece->GetTransform().SetLocalAngle(part.angle);
    auto* image = piece->AddComponent<Image>();
    image->SetShape(part.shape);
    if (part.shape == SpriteShape::RoundedRectangle) image->SetCornerRadius(14);
    image->SetColor(Color::FromHex("#EEF2FF"));
    image->SetOutline(Color::FromHex("#4C6FFF"), 3);
    image->SetRaycastTarget(false);
    _parts.emplace_back(image);
  }
  hand->SetActive(false);
}

void HintGhostHand::Show(Vector2 at, bool pressing, float alpha, std::optional<Vector2> strokeFrom) {
  UiRect* root = _root.Get();
  if (!root) return;
  // Without a start point the stroke is hidden here, else the last one would stay on screen while
  // the hand travels on.
  if (strokeFrom) {
    PoseStroke(*strokeFrom, at, alpha);
  } else if (Image* stroke = _stroke.Get()) {
    stroke->GetObject().SetActive(false);
  }
  root->GetObject().SetActive(alpha > 0);
  root->SetAnchoredPosition(at);
  const float scale = pressing ? kPressedScale : 1.0f;
  root->GetTransform().SetLocalScale({scale, scale, 1});
  for (const Ref<Image>& part : _parts) {
    if (Image* image = part.Get()) image->SetTint({1, 1, 1, alpha});
  }
}

// Lays the capsule from one point to the other, with half its width beyond each end. From (100,
// 100) to (130, 140) the length is 50, so it is 60 by 10, centred on (115, 120) and turned about
// 53 degrees. When the points coincide, as at the moment of a press, it is a 10 by 10 dot.
void HintGhostHand::PoseStroke(Vector2 from, Vector2 to, float alpha) {
  Image* stroke = _stroke.Get();
  if (!stroke) return;
  SceneObject& object = stroke->GetObject();
  object.SetActive(alpha > 0);
  auto* rect = object.GetComponent<UiRect>();
  const Vector2 along = to - from;
  const float length = std::sqrt(along.x * along.x + along.y * along.y);
  rect->SetAnchoredPosition((from + to) * 0.5f);
  rect->SetSize({std::max(length + kStrokeWidth, kStrokeWidth), kStrokeWidth});
  object.GetTransform().SetLocalAngle(glm::degrees(std::atan2(along.y, along.x)));
  stroke->SetTint({1, 1, 1, 0.8f * alpha});
}

void HintGhostHand::Hide() {
  if (UiRect* root = _root.Get()) root->GetObject().SetActive(false);
  if (Image* stroke = _stroke.Get()) stroke->GetObject().SetActive(false);
}

}  // namespace rf
