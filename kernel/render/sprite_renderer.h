#pragma once
// A sprite: a procedural shape (rectangle, rounded rectangle, circle, capsule, triangle,
// spikes) or an image, of a size in world units, centred on its object and turned and
// scaled with it. Its colour multiplies the material's main colour.
#include <string>

#include "kernel/render/drawable.h"
#include "kernel/render/shape_look.h"

namespace rf {

class SpriteRenderer : public Drawable, public ShapeLook {
  RF_CLASS(SpriteRenderer, Drawable)

 public:
  SpriteRenderer() : ShapeLook(0.25f) {}

  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  // A colour tween of the sprite's own colour, in scaled time.
  TweenHandle TweenColor(Color to, float duration);
  // The same for the outline's colour.
  TweenHandle TweenOutlineColor(Color to, float duration);

  void Draw(DrawContext& ctx) const override;
  Bounds WorldBounds() const override;
  float SortDepth() const override;

 private:
  Vector2 _size{1, 1};
  Color _color{1, 1, 1, 1};
};

}  // namespace rf
