#pragma once
// How a procedural shape or a picture looks, shared by the world's sprites and the
// interface's images: the shape, its corner radius or spikes, the picture file (for the
// Image shape), an outline inside the edge and a vertical gradient.
#include <optional>
#include <string>

#include "render/shape_mesh.h"

namespace rf {

class Engine;
template <class T>
class ClassBuilder;

class ShapeLook {
 public:
  SpriteShape Shape() const { return _shape; }
  void SetShape(SpriteShape shape) { _shape = shape; }
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  int SpikeCount() const { return _spikeCount; }
  void SetSpikeCount(int count) { _spikeCount = count; }
  // A picture file under the assets folder; sets the Image shape.
  const std::string& ImagePath() const { return _image; }
  void SetImage(std::string path) {
    _image = std::move(path);
    _shape = SpriteShape::Image;
  }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
  }
  // From the main colour at the top to this one at the bottom.
  void SetGradient(bool on, Color bottom) {
    _useGradient = on;
    _gradientColor = bottom;
  }

 protected:
  explicit ShapeLook(float cornerRadius) : _cornerRadius(cornerRadius) {}
  // The style of a shape of that size and main colour with every colour tinted; none when
  // nothing of it would show.
  std::optional<ShapeStyle> Style(Vector2 size, Color color, Color tint, const Engine& engine) const;
  // Lists the look's fields in the table of a class that has this look (shape_look_fields.h).
  template <class T>
  static void DescribeLook(ClassBuilder<T>& d);

  SpriteShape _shape = SpriteShape::Rectangle;
  float _cornerRadius;
  int _spikeCount = 4;
  std::string _image;
  Color _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
  bool _useGradient = false;
  Color _gradientColor{1, 1, 1, 1};
};

}  // namespace rf
