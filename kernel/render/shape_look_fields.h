#pragma once
// The level-data fields of a ShapeLook; included by the sources that describe a class
// with that look.
#include "kernel/class_builder.h"
#include "kernel/render/shape_look.h"

namespace rf {

template <class T>
void ShapeLook::DescribeLook(ClassBuilder<T>& d) {
  d.template Field<SpriteShape>("_shape", &T::_shape);
  d.template Field<float>("_cornerRadius", &T::_cornerRadius);
  d.template Field<int>("_spikeCount", &T::_spikeCount).Within(0, 256);
  d.FileField("_image", &T::_image);
  d.template Field<Color>("_outlineColor", &T::_outlineColor);
  d.template Field<float>("_outlineWidth", &T::_outlineWidth);
  d.template Field<bool>("_useGradient", &T::_useGradient);
  d.template Field<Color>("_gradientColor", &T::_gradientColor);
}

}  // namespace rf
