/*
 * Draws a shape or picture over an interface rectangle by filling a ShapeStyle from the registered
 * fields and the inherited colours, then appending it to the draw list.
 */
#include "platform/ui/image.h"

#include "platform/class_builder.h"
#include "platform/engine.h"

namespace rf {

RF_DEFINE_CLASS(Image, "Image") {
  d.Field("_shape", &Image::_shape);
  d.Field("_cornerRadius", &Image::_cornerRadius);
  d.Field("_image", &Image::_image);
  d.Field("_outlineColor", &Image::_outlineColor);
  d.Field("_outlineWidth", &Image::_outlineWidth);
  d.Field("_useGradient", &Image::_useGradient);
  d.Field("_gradientColor", &Image::_gradientColor);
}

void Image::Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float feather) const {
  Color tint = Tint();
  ShapeStyle s;
  s.shape = _shape;
  s.size = rect.Size();
  s.cornerRadius = _cornerRadius;
  s.color = DrawColor();
  s.gradient = _useGradient;
  s.bottomColor = _gradientColor * tint;
  s.outlineColor = _outlineColor * tint;
  s.outlineWidth = _outlineWidth;
  if (_shape == SpriteShape::Image) s.texture = GetEngine().AssetPath(_image);
  if (s.color.a <= 0 && (!_useGradient || s.bottomColor.a <= 0) && (_outlineWidth <= 0 || s.outlineColor.a <= 0)) return;
  // The style carries a size but no position, so this matrix moves the origin to the rectangle's
  // centre before toScreen applies. A rectangle from (100, 50) to (300, 150) gives size (200, 100)
  // and centre (200, 100).
  Affine2 center(1.0f);
  center[2] = {rect.Center().x, rect.Center().y, 1};
  AppendShape(list, s, toScreen * center, feather);
}

}  // namespace rf
