#pragma once
// A colour gradient: colour keys and alpha keys on 0 to 1, blended linearly between
// neighbouring keys and held beyond the first and last.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/math_types.h"

namespace rf {

class Gradient {
 public:
  struct ColorKey {
    Color color;  // alpha unused
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  // White and opaque from 0 to 1.
  Gradient();
  // Keys are sorted by time; an empty list becomes the default's.
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

  const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
  const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
  Color Evaluate(float time) const;

  // {"colorKeys": [{"color": "#RRGGBB", "time": 0}, ...], "alphaKeys": [{"alpha": 1,
  // "time": 0}, ...]}; either list may be left out. Throws std::invalid_argument
  // naming the key at fault.
  static Gradient FromJson(const nlohmann::json& j);

 private:
  std::vector<ColorKey> _colorKeys;
  std::vector<AlphaKey> _alphaKeys;
};

}  // namespace rf
