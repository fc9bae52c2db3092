#pragma once
// Helpers on materials.
namespace rf {
class Material;
}

namespace rf::MaterialExtensionMethods {

// The main colour's alpha becomes alpha, or 0 for a negative one (no upper bound);
// red, green and blue stay.
void SetAlpha(Material& material, float alpha);

}  // namespace rf::MaterialExtensionMethods
