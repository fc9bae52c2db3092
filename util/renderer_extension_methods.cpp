/*
 * Sets a sprite's alpha and tests a drawable's world bounds against a camera's view.
 */
#include "util/renderer_extension_methods.h"

#include "platform/camera.h"
#include "platform/physics3d/frustum.h"
#include "platform/render/sprite_renderer.h"

namespace rf::RendererExtensionMethods {

void SetAlpha(SpriteRenderer& renderer, float alpha) {
  Color color = renderer.GetColor();
  color.a = alpha;
  renderer.SetColor(color);
}

bool IsVisibleFrom(const Drawable& renderer, const Camera& camera) {
  const Bounds bounds = renderer.WorldBounds();
  // The frustum is built anew on each call, so testing many renderers against one camera repeats
  // that work.
  return Frustum::FromCamera(camera).IntersectsBox(bounds.min, bounds.max);
}

}  // namespace rf::RendererExtensionMethods
