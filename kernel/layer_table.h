#pragma once
// Names of the 32 object layers. The table is fixed with the game: levels and tools
// refer to layers by these names, code by number.
#include <cstdint>
#include <string>

namespace rf::LayerTable {

inline constexpr int kLayerCount = 32;
// Queries skip this layer unless a mask names it.
inline constexpr int kIgnoreRaycastLayer = 2;
// What a ray cast tests when its caller names no layers: every layer but the one above.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

// The layer number of a name, or -1 when the table has no such name.
int NameToLayer(const std::string& name);
// The name of a layer, empty for a number outside 0 to 31 or a layer with no name.
std::string LayerToName(int layer);

}  // namespace rf::LayerTable
