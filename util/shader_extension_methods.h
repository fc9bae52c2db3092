#pragma once
// Switches a material between four ways of blending with what is drawn behind it.
namespace rf {
class Material;
}

namespace rf::ShaderExtensionMethods {

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// Sets "_Mode", the blend factors "_SrcBlend" and "_DstBlend", "_ZWrite", the
// keywords "_ALPHATEST_ON", "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON" and the render
// queue for the mode. A value outside the four changes nothing.
void ChangeRenderMode(Material& material, BlendMode blendMode);

}  // namespace rf::ShaderExtensionMethods
