/*
 * Rewrites a sprite colour with a new alpha, and tests a drawable's world box against a camera's
 * frustum.
 */
#include "util/renderer_extension_methods.h"

#include "kernel/camera.h"
#include "kernel/frustum.h"
#include "kernel/render/sprite_renderer.h"

namespace rf::RendererExtensionMethods {

void SetAlpha(SpriteRenderer& renderer, float alpha) {
  Color color = renderer.GetColor();
  color.a = alpha;
  renderer.SetColor(color);
}

bool IsVisibleFrom(const Drawable& renderer, const Camera& camera) {
  const Bounds bounds = renderer.WorldBounds();
  // A box test can pass while the shape inside the box is out of view.
  return Frustum::FromCamera(camera).IntersectsBox(bounds.min, bounds.max);
}

}  // namespace rf::RendererExtensionMethods
