#pragma once
// A sprite: a procedural shape (rectangle, rounded rectangle, circle, capsule, triangle,
// spikes) or an image, of a size in world units, centred on its object and turned and
// scaled with it. Its colour multiplies the material's main colour.
#include <string>

#include "platform/render/drawable.h"
#include "platform/render/shape_mesh.h"

namespace rf {

class SpriteRenderer : public Drawable {
  RF_CLASS(SpriteRenderer, Drawable)

 public:
  SpriteShape Shape() const { return _shape; }
  void SetShape(SpriteShape shape) { _shape = shape; }
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  int SpikeCount() const { return _spikeCount; }
  void SetSpikeCount(int count) { _spikeCount = count; }
  // An image file under the assets folder, for the Image shape.
  const std::string& ImagePath() const { return _image; }
  void SetImage(std::string path) {
    _image = std::move(path);
    _shape = SpriteShape::Image;
  }
  void SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
  }
  // A vertical gradient from the sprite's colour at the top to this one at the bottom.
  void SetGradient(bool on, Color bottom) {
    _useGradient = on;
    _gradientColor = bottom;
  }

  // A colour tween of the sprite's own colour, in scaled time.
  TweenHandle TweenColor(Color to, float duration);

  void Draw(DrawContext& ctx) const override;
  Bounds WorldBounds() const override;
  float SortDepth() const override;

 private:
  SpriteShape _shape = SpriteShape::Rectangle;
  Vector2 _size{1, 1};
  Color _color{1, 1, 1, 1};
  float _cornerRadius = 0.25f;
  int _spikeCount = 4;
  std::string _image;
  Color _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
  bool _useGradient = false;
  Color _gradientColor{1, 1, 1, 1};
};

}  // namespace rf
