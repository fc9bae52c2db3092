#include "kernel/layer_table.h"

#include <array>
#include <string_view>

namespace rf::LayerTable {
namespace {

// Unnamed layers stay empty; a name is given here once a level uses the layer.
constexpr std::array<std::string_view, kLayerCount> kNames = {
    "Default", "", "IgnoreRaycast", "", "", "Interface",
};

}  // namespace

int NameToLayer(const std::string& name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (kNames[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return std::string(kNames[static_cast<size_t>(layer)]);
}

}  // namespace rf::LayerTable
