/*
 * Draws a shape or picture placed in the world. Draw copies the registered fields into a
 * ShapeStyle and multiplies the material colour in at that moment, so a setter or tween that
 * touches _color shows at the next draw. WorldBounds and SortDepth are worked out from the
 * transform on each call, with nothing cached here.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/class_builder.h"
#include "platform/engine.h"

namespace rf {

RF_DEFINE_CLASS(SpriteRenderer, "SpriteRenderer") {
  d.Field("_shape", &SpriteRenderer::_shape);
  d.Field("_size", &SpriteRenderer::_size);
  d.Field("_color", &SpriteRenderer::_color);
  d.Field("_cornerRadius", &SpriteRenderer::_cornerRadius);
  d.Field("_spikeCount", &SpriteRenderer::_spikeCount);
  d.Field("_image", &SpriteRenderer::_image);
  d.Field("_outlineColor", &SpriteRenderer::_outlineColor);
  d.Field("_outlineWidth", &SpriteRenderer::_outlineWidth);
  d.Field("_useGradient", &SpriteRenderer::_useGradient);
  d.Field("_gradientColor", &SpriteRenderer::_gradientColor);
}

// The tween runs on the untinted _color; the material's colour still multiplies the result in
// Draw.
TweenHandle SpriteRenderer::TweenColor(Color to, float duration) {
  return GetEngine().GetTweens().ColorOf(
      Ref<Object>(this), [this] { return _color; }, [this](const Color& c) { _color = c; }, to, duration);
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
  Color tint = MaterialColor();
  ShapeStyle style;
  style.shape = _shape;
  style.size = _size;
  style.cornerRadius = _cornerRadius;
  style.spikeCount = _spikeCount;
  style.color = _color * tint;
  style.gradient = _useGradient;
  style.bottomColor = _gradientColor * tint;
  style.outlineWidth = _outlineWidth;
  style.outlineColor = _outlineColor * tint;
  if (_shape == SpriteShape::Image) style.texture = GetEngine().AssetPath(_image);
  // Skipped only when fill, gradient bottom and outline are each off or fully transparent: a clear
  // fill with a visible outline still draws.
  if (style.color.a <= 0 && (!_useGradient || style.bottomColor.a <= 0) && (_outlineWidth <= 0 || style.outlineColor.a <= 0))
    return;
  AppendShape(ctx.list, style, ctx.worldToScreen * Affine2D(GetTransform().WorldMatrix()), ctx.feather);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Transform& t = GetTransform();
  Vector2 h = _size * 0.5f;
  // Starts inside out so the first corner sets both ends. At scale 1, a 2 by 1 sprite turned 90
  // degrees about z gets a box 1 wide and 2 high; the outline width is not counted.
  Bounds b{Vector3(1e30f), Vector3(-1e30f)};
  for (Vector2 corner : {Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y), Vector2(-h.x, h.y)}) {
    Vector3 p = t.TransformPoint({corner, 0});
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

float SpriteRenderer::SortDepth() const { return GetTransform().Position().z; }

}  // namespace rf
