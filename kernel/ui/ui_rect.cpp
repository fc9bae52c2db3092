/*
 * Lays out a rectangle from anchors, pivot, offset and size inside its parent's box. Place
 * computes both the pivot's point in the parent, which ToParent uses, and the box around that
 * pivot, which Rect returns. Rect and ToScreen climb through ParentRect until it finds no parent
 * rectangle, where the screen area stands in; nothing is cached, so each call walks the ancestors
 * again.
 */
#include "kernel/ui/ui_rect.h"

#include <algorithm>
#include <cmath>

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/ui/canvas.h"

namespace rf {

RF_DEFINE_CLASS(UiRect, "UiRect") {
  d.Field("_anchorMin", &UiRect::_anchorMin);
  d.Field("_anchorMax", &UiRect::_anchorMax);
  d.Field("_pivot", &UiRect::_pivot);
  d.Field("_anchoredPosition", &UiRect::_anchoredPosition);
  d.Field("_size", &UiRect::_size);
}

void UiRect::Place(const UiBox& parent, Vector2& pivotInParent, UiBox& own) const {
  Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, pivot = _pivot, position = _anchoredPosition;
  if (_mirrored) {
    // Mirroring reverses order, so each new edge comes from the opposite one: anchors 0 to 0.25
    // become 0.75 to 1.
    anchorMin.x = 1 - _anchorMax.x;
    anchorMax.x = 1 - _anchorMin.x;
    pivot.x = 1 - _pivot.x;
    position.x = -_anchoredPosition.x;
  }
  Vector2 span = parent.Size();
  Vector2 a0 = parent.min + span * anchorMin;
  Vector2 a1 = parent.min + span * anchorMax;
  // The size adds to the span between the anchors: in a parent 1000 wide, anchors 0 to 1 with size
  // -40 give 960, while equal anchors give the size alone.
  Vector2 size = (a1 - a0) + _size;
  pivotInParent = a0 + (a1 - a0) * pivot + position;
  // The box has its origin at the pivot: width 100 with pivot 0.25 runs from -25 to 75.
  own = {-size * pivot, size * (Vector2(1, 1) - pivot)};
}

Affine2 UiRect::ToParent(const UiBox& parent) const {
  Vector2 pivot;
  UiBox own;
  Place(parent, pivot, own);
  const Transform& t = GetTransform();
  Vector3 scale = t.LocalScale();
  float angle = glm::radians(t.LocalAngle());
  float c = std::cos(angle), s = std::sin(angle);
  Affine2 m(1.0f);
  // The columns are the scaled axes after rotation, so scale applies first, about the pivot.
  m[0] = {c * scale.x, s * scale.x, 0};
  m[1] = {-s * scale.y, c * scale.y, 0};
  m[2] = {pivot.x, pivot.y, 1};
  return m;
}

Canvas* UiRect::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

UiRect* UiRect::ParentRect() const {
  for (SceneObject* o = &GetObject(); o; o = o->Parent()) {
    if (o != &GetObject()) {
      if (o->GetComponent<Canvas>()) return nullptr;  // the canvas's area, not a rectangle of its own
      // Ancestors without a rectangle are skipped, so their transforms play no part in the layout.
      if (UiRect* r = o->GetComponent<UiRect>()) return r;
    } else if (o->GetComponent<Canvas>()) {
      return nullptr;
    }
  }
  return nullptr;
}

UiBox UiRect::Rect() const {
  if (GetObject().GetComponent<Canvas>()) return {{0, 0}, GetEngine().ScreenSize()};
  UiRect* parent = ParentRect();
  UiBox area = parent ? parent->Rect() : UiBox{{0, 0}, GetEngine().ScreenSize()};
  Vector2 pivot;
  UiBox own;
  Place(area, pivot, own);
  return own;
}

Affine2 UiRect::ToScreen() const {
  if (GetObject().GetComponent<Canvas>()) return Affine2(1.0f);
  UiRect* parent = ParentRect();
  if (!parent) return ToParent({{0, 0}, GetEngine().ScreenSize()});
  // Read right to left: a point goes from its own space to the parent's, then on to the screen.
  return parent->ToScreen() * ToParent(parent->Rect());
}

UiBox UiRect::ScreenBounds() const {
  UiBox r = Rect();
  Affine2 m = ToScreen();
  // Starting inside out lets the first corner set both bounds; all four are needed because
  // rotation can make any corner the outermost.
  UiBox out{Vector2(1e30f), Vector2(-1e30f)};
  for (Vector2 p : {r.min, Vector2(r.max.x, r.min.y), r.max, Vector2(r.min.x, r.max.y)}) {
    Vector2 q = Apply(m, p);
    out.min = glm::min(out.min, q);
    out.max = glm::max(out.max, q);
  }
  return out;
}

}  // namespace rf
