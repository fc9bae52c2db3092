/*
 * Draws one sprite by joining the look it inherits with its own size and colour. Draw asks the
 * look for a style tinted by the material and appends that shape under the object's world matrix.
 * Bounds and sort depth come from the same transform.
 */
#include "kernel/render/sprite_renderer.h"

#include <algorithm>

#include "kernel/engine.h"
#include "kernel/render/shape_look_fields.h"

namespace rf {

RF_DEFINE_CLASS(SpriteRenderer, "SpriteRenderer") {
  DescribeLook(d);
  d.Field("_size", &SpriteRenderer::_size);
  d.Field("_color", &SpriteRenderer::_color);
}

TweenHandle SpriteRenderer::TweenColor(Color to, float duration) {
  // The tween reads and writes the field through lambdas that hold a bare this; the Ref passed
  // along tells the tween system which object they belong to.
  return GetEngine().GetTweens().ColorOf(
      Ref<Object>(this), [this] { return _color; }, [this](const Color& c) { _color = c; }, to, duration);
}

TweenHandle SpriteRenderer::TweenOutlineColor(Color to, float duration) {
  return GetEngine().GetTweens().ColorOf(
      Ref<Object>(this), [this] { return _outlineColor; }, [this](const Color& c) { _outlineColor = c; }, to, duration);
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
  std::optional<ShapeStyle> style = Style(_size, _color, MaterialColor(), GetEngine());
  if (style) AppendShape(ctx.list, *style, ctx.worldToScreen * Affine2D(GetTransform().WorldMatrix()), ctx.feather);
}

Bounds SpriteRenderer::WorldBounds() const {
  const Transform& t = GetTransform();
  Vector2 h = _size * 0.5f;
  // Starts inside out, so the first corner added sets both ends. All four corners are needed
  // because of rotation: a 1 by 1 sprite turned 45 degrees spans about 1.41 each way.
  Bounds b{Vector3(1e30f), Vector3(-1e30f)};
  for (Vector2 corner : {Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y), Vector2(-h.x, h.y)}) {
    b.Add(t.TransformPoint({corner, 0}));
  }
  return b;
}

float SpriteRenderer::SortDepth() const { return GetTransform().Position().z; }

}  // namespace rf
