/*
 * Holds what drawn elements share: a colour multiplied by a tint, and a layout rectangle ensured
 * at creation.
 */
#include "kernel/ui/graphic.h"

#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "render/draw_list.h"

namespace rf {

RF_DEFINE_CLASS(Graphic, "Graphic") {
  d.Field("_color", &Graphic::_color);
  d.Field("_raycastTarget", &Graphic::_raycastTarget);
}

UiRect* Graphic::Rect() const { return GetObject().GetComponent<UiRect>(); }

Color Graphic::DrawColor() const { return _color * _tint; }

void Graphic::OnCreate() {
  if (!GetObject().GetComponent<UiRect>()) GetObject().AddComponent<UiRect>();
}

TweenHandle Graphic::TweenColor(Color to, float duration) {
  // The lambdas hold a plain this; passing the graphic as the target stops the tween once it is
  // destroyed, before they could touch it.
  return GetEngine().GetTweens().ColorOf(
      Ref<Object>(this), [this] { return _color; }, [this](const Color& c) { _color = c; }, to, duration);
}

}  // namespace rf
