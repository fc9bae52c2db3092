#pragma once
// The layout rectangle of an interface element, placed in its parent's rectangle (or
// the canvas, which covers the design area) by anchors, a pivot, an anchored position
// and a size. Units are design pixels with the origin at the bottom left.
//
// The anchors are fractions of the parent's rectangle: anchorMin to anchorMax spans the
// part the element stretches with. Its size is that span plus Size() (so with both
// anchors at one point, Size() is the size). AnchoredPosition() is where the pivot lies
// relative to the anchors' reference point (the point at the pivot's fraction of the
// span). The object's transform scale and z rotation turn and scale the element (and its
// children) about its pivot; the transform's position is not used. A rectangle on the
// canvas's own object is the canvas's area.
#include "base/math_types.h"
#include "kernel/component.h"
#include "render/draw_list.h"

namespace rf {

struct UiBox {
  Vector2 min{0, 0};
  Vector2 max{0, 0};
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class Canvas;

class UiRect : public Component {
  RF_CLASS(UiRect, Component)

 public:
  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { _pivot = pivot; }
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
  // The size relative to the anchors' span.
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  bool Mirrored() const { return _mirrored; }
  void SetMirrored(bool mirrored) { _mirrored = mirrored; }

  // The rectangle in its own space, whose origin is the pivot (unscaled).
  UiBox Rect() const;
  // The nearest ancestor's rectangle within the same canvas; none at the canvas's top.
  UiRect* ParentRect() const;
  Canvas* GetCanvas() const;
  // Own-space pixels to design-area pixels, with every scale and turn on the way.
  Affine2 ToScreen() const;
  // The rectangle's four corners on the screen, bounded.
  UiBox ScreenBounds() const;

  // Placement of a child of `parent` (a rectangle in the parent's own space, or the
  // canvas area): the pivot's position there and the own rectangle.
  void Place(const UiBox& parent, Vector2& pivotInParent, UiBox& own) const;
  // The map from own space to the parent's space, given the parent's rectangle.
  Affine2 ToParent(const UiBox& parent) const;

 private:
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition{0, 0};
  Vector2 _size{100, 100};
  bool _mirrored = false;
};

}  // namespace rf
