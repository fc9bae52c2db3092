// ropefall-sounds: makes the game's sounds from their recipes, one WAV file a recipe.
//   ropefall-sounds --out DIR RECIPE.json...
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/audio/synth/recipe.h"
#include "platform/audio/synth/render.h"
#include "wav_file.h"

int main(int argc, char** argv) {
  std::string out;
  std::vector<std::string> recipes;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      recipes.push_back(arg);
    }
  }
  if (out.empty() || recipes.empty()) {
    std::cerr << "usage: ropefall-sounds --out DIR RECIPE.json...\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(out);
    for (const std::string& path : recipes) {
      rf::sound::Recipe recipe = rf::sound::ReadRecipe(path);
      rf::sound::WriteWav((std::filesystem::path(out) / (recipe.name + ".wav")).string(), rf::sound::Render(recipe),
                          rf::sound::kRate);
    }
  } catch (const std::exception& e) {
    std::cerr << "ropefall-sounds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
