/*
 * Keeps the look of an interface image as plain values that the setters overwrite and Draw reads
 * afresh, so a change needs no refresh call.
 */
#pragma once
// An interface image: a procedural shape (rectangle by default, rounded rectangle,
// circle, ...) or a picture file, filling the element's rectangle.
#include <string>

#include "platform/render/shape_mesh.h"
#include "platform/ui/graphic.h"

namespace rf {

class Image : public Graphic {
  RF_CLASS(Image, Graphic)

 public:
  SpriteShape Shape() const { return _shape; }
  void SetShape(SpriteShape shape) { _shape = shape; }
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float pixels) { _cornerRadius = pixels; }
  const std::string& ImagePath() const { return _image; }
  // Switches the shape too, since Draw resolves _image only for SpriteShape::Image; a later
  // SetShape to another shape leaves the path stored but unused.
  void SetImage(std::string path) {
    _image = std::move(path);
    _shape = SpriteShape::Image;
  }
  // A width of 0 or less counts as no outline when Draw decides whether anything is visible.
  void SetOutline(Color color, float pixels) {
    _outlineColor = color;
    _outlineWidth = pixels;
  }
  void SetGradient(bool on, Color bottom) {
    _useGradient = on;
    _gradientColor = bottom;
  }

  void Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float feather) const override;

 private:
  SpriteShape _shape = SpriteShape::Rectangle;
  float _cornerRadius = 16;
  std::string _image;
  Color _outlineColor{0, 0, 0, 1};
  float _outlineWidth = 0;
  bool _useGradient = false;
  Color _gradientColor{1, 1, 1, 1};
};

}  // namespace rf
