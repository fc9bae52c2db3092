#pragma once
// Turns a recipe into samples at kRate, mono, peaking at the recipe's level.
#include <vector>

#include "recipe.h"

namespace rf::sound {

// Throws RecipeError when a layer or note rings past the end of a sound that is no loop.
std::vector<float> Render(const Recipe& recipe);

}  // namespace rf::sound
