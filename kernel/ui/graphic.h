#pragma once
// The base of drawn interface elements (images and text labels): a colour, whether the
// element catches pointer hits, and a tint that a button lays over it to show its state.
// An element without a layout rectangle gets one when it is created (in code, add the
// rectangle before the element, or use the one it made through Rect()).
#include "base/math_types.h"
#include "kernel/component.h"
#include "kernel/tween.h"
#include "kernel/ui/ui_rect.h"
#include "render/draw_list.h"

namespace rf {

class Graphic : public Component {
  RF_CLASS(Graphic, Component)

 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  Color DrawColor() const;

  UiRect* Rect() const;
  // A colour tween of the element's colour, in scaled time.
  TweenHandle TweenColor(Color to, float duration);

  // Draws the element; toScreen maps its own space (origin at the pivot) to design pixels.
  virtual void Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float feather) const = 0;

 protected:
  void OnCreate() override;

 private:
  Color _color{1, 1, 1, 1};
  bool _raycastTarget = true;
  Color _tint{1, 1, 1, 1};
};

}  // namespace rf
