#pragma once
// Helpers on renderers.
namespace rf {
class Camera;
class Drawable;
class SpriteRenderer;
}  // namespace rf

namespace rf::RendererExtensionMethods {

// The sprite's own colour takes this alpha as it is, unclamped.
void SetAlpha(SpriteRenderer& renderer, float alpha);
// Whether the renderer's world bounding box lies inside the camera's view frustum or
// across one of its planes.
bool IsVisibleFrom(const Drawable& renderer, const Camera& camera);

}  // namespace rf::RendererExtensionMethods
