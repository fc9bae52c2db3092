/*
 * Turns a JSON value into a shape. A number is taken as the enum value itself, a string is matched
 * against the names ShapeName gives, and anything else is reported through the context. ShapeName
 * is the single list of names, so Read has no table of its own.
 */
#include "kernel/class_builder.h"
#include "render/shape_mesh.h"

namespace rf {

const char* ShapeName(SpriteShape shape) {
  switch (shape) {
    case SpriteShape::Rectangle: return "Rectangle";
    case SpriteShape::RoundedRectangle: return "RoundedRectangle";
    case SpriteShape::Circle: return "Circle";
    case SpriteShape::Capsule: return "Capsule";
    case SpriteShape::Triangle: return "Triangle";
    case SpriteShape::Spikes: return "Spikes";
    case SpriteShape::Image: return "Image";
  }
  return "?";
}

void FieldCodec<SpriteShape, void>::Read(SpriteShape& out, const nlohmann::json& j, LoadContext& ctx) {
  // Must match the cases of ShapeName: it bounds both the numbers accepted and the names tried.
  constexpr int kCount = 7;
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v < 0 || v >= kCount) ctx.Fail("a shape number is 0 to 6, got " + std::to_string(v));
    // The number is cast as it is, so the order of the enumerators is part of the file format.
    out = static_cast<SpriteShape>(v);
    return;
  }
  if (j.is_string()) {
    for (int i = 0; i < kCount; ++i) {
      // The comparison is exact, so "circle" does not match "Circle" and ends in the failure
      // below.
      if (j.get<std::string>() == ShapeName(static_cast<SpriteShape>(i))) {
        out = static_cast<SpriteShape>(i);
        return;
      }
    }
  }
  ctx.Fail("expected a shape (Rectangle, RoundedRectangle, Circle, Capsule, Triangle, Spikes or Image), got " +
           JsonKind(j));
}

}  // namespace rf
