/*
 * Reads the whole colour, replaces its alpha and writes it back, so -0.5 is stored as 0.
 */
#include "util/material_extension_methods.h"

#include <algorithm>

#include "kernel/render/material.h"

namespace rf::MaterialExtensionMethods {

void SetAlpha(Material& material, float alpha) {
  Color color = material.GetColor();
  color.a = std::max(alpha, 0.0f);
  material.SetColor(color);
}

}  // namespace rf::MaterialExtensionMethods
