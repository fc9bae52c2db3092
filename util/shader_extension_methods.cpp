/*
 * Looks up the render state of a mode in one table and writes the whole row to the material, so no
 * setting of an earlier mode lingers.
 */
#include "util/shader_extension_methods.h"

#include "kernel/render/material.h"

namespace rf::ShaderExtensionMethods {
namespace {

// Blend factors as the drawing numbers them.
constexpr int kZero = 0;
constexpr int kOne = 1;
constexpr int kSourceAlpha = 5;
constexpr int kOneMinusSourceAlpha = 10;

// Render queues: -1 is the shader's own.
constexpr int kShaderQueue = -1;
constexpr int kAlphaTestQueue = 2450;
constexpr int kTransparentQueue = 3000;

struct ModeSettings {
  float mode;
  int srcBlend, dstBlend, zWrite;
  bool alphaTest, alphaBlend, alphaPremultiply;
  int renderQueue;
};

// The mode's number is the row index, so rows must keep the order of BlendMode. At alpha 0.25,
// Fade adds 0.25 of the source to 0.75 of what is behind, while Transparent adds the source whole
// to that 0.75.
constexpr ModeSettings kModes[] = {
    {0.0f, kOne, kZero, 1, false, false, false, kShaderQueue},                             // Opaque
    {1.0f, kOne, kZero, 1, true, false, false, kAlphaTestQueue},                           // Cutout
    {2.0f, kSourceAlpha, kOneMinusSourceAlpha, 0, false, true, false, kTransparentQueue},  // Fade
    {3.0f, kOne, kOneMinusSourceAlpha, 0, false, false, true, kTransparentQueue},          // Transparent
};

void SetKeyword(Material& material, const char* keyword, bool on) {
  if (on) {
    material.EnableKeyword(keyword);
  } else {
    material.DisableKeyword(keyword);
  }
}

}  // namespace

void ChangeRenderMode(Material& material, BlendMode blendMode) {
  const int index = static_cast<int>(blendMode);
  // A cast can put other numbers in the enum; 4 or -1 would read outside the table.
  if (index < 0 || index >= static_cast<int>(std::size(kModes))) return;
  const ModeSettings& m = kModes[index];
  material.SetFloat("_Mode", m.mode);
  material.SetInt("_SrcBlend", m.srcBlend);
  material.SetInt("_DstBlend", m.dstBlend);
  material.SetInt("_ZWrite", m.zWrite);
  SetKeyword(material, "_ALPHATEST_ON", m.alphaTest);
  SetKeyword(material, "_ALPHABLEND_ON", m.alphaBlend);
  SetKeyword(material, "_ALPHAPREMULTIPLY_ON", m.alphaPremultiply);
  // For Opaque, -1 drops the queue number that an earlier mode set.
  material.SetRenderQueue(m.renderQueue);
}

}  // namespace rf::ShaderExtensionMethods
