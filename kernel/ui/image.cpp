/*
 * Draws an image by asking ShapeLook for a style of the rectangle's size and appending that shape
 * to the draw list.
 */
#include "kernel/ui/image.h"

#include "kernel/engine.h"
#include "kernel/render/shape_look_fields.h"

namespace rf {

RF_DEFINE_CLASS(Image, "Image") { DescribeLook(d); }

void Image::Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float feather) const {
  std::optional<ShapeStyle> style = ShapeLook::Style(rect.Size(), GetColor(), Tint(), GetEngine());
  if (!style) return;
  Affine2 center(1.0f);
  // The rectangle is measured from the pivot: 100 by 40 with pivot (0, 0) puts the shape's centre
  // at (50, 20).
  center[2] = {rect.Center().x, rect.Center().y, 1};
  AppendShape(list, *style, toScreen * center, feather);
}

}  // namespace rf
