#pragma once
// An interface image: a procedural shape (rectangle by default, rounded rectangle,
// circle, ...) or a picture file, filling the element's rectangle.
#include <string>

#include "kernel/render/shape_look.h"
#include "kernel/ui/graphic.h"

namespace rf {

class Image : public Graphic, public ShapeLook {
  RF_CLASS(Image, Graphic)

 public:
  Image() : ShapeLook(16) {}  // corners in pixels

  void Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float feather) const override;
};

}  // namespace rf
