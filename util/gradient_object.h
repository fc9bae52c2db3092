#pragma once
// A data asset that holds one colour gradient, saved in a file of its own:
//   {"gradient": {"colorKeys": [...], "alphaKeys": [...]}}
#include <string>

#include "util/gradient.h"

namespace rf {

class Engine;

struct GradientObject {
  Gradient gradient;  // white and opaque until set

  // Reads the asset at a path under the assets folder. Throws LevelError naming the
  // file and what is wrong in it.
  static GradientObject Load(const Engine& engine, const std::string& path);
};

}  // namespace rf
