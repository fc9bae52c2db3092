/*
 * Builds the style the mesh code draws from the look's fields, the caller's size and main colour,
 * and a tint multiplied into each colour.
 */
#include "kernel/render/shape_look.h"

#include "kernel/engine.h"

namespace rf {

std::optional<ShapeStyle> ShapeLook::Style(Vector2 size, Color color, Color tint, const Engine& engine) const {
  ShapeStyle s;
  s.shape = _shape;
  s.size = size;
  s.cornerRadius = _cornerRadius;
  s.spikeCount = _spikeCount;
  s.color = color * tint;
  s.gradient = _useGradient;
  s.bottomColor = _gradientColor * tint;
  s.outlineWidth = _outlineWidth;
  s.outlineColor = _outlineColor * tint;
  if (_shape == SpriteShape::Image) s.texture = engine.AssetPath(_image);
  // Judged after tinting. A clear main colour with no gradient and an outline of width 0 gives no
  // style, while a width of 0.1 with a visible outline colour still gives one.
  bool shows = s.color.a > 0 || (_useGradient && s.bottomColor.a > 0) || (_outlineWidth > 0 && s.outlineColor.a > 0);
  if (!shows) return std::nullopt;
  return s;
}

}  // namespace rf
