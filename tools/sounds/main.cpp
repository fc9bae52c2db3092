// ropefall-sounds: makes the game's sounds from their recipes, one WAV file a recipe, or
// prints how each measures for a phone's speaker.
//   ropefall-sounds --out DIR RECIPE.json...
//   ropefall-sounds --figures RECIPE.json...
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "audio/synth/clip_figures.h"
#include "audio/synth/recipe.h"
#include "audio/synth/render.h"
#include "wav_file.h"

// Reads each recipe, renders it to samples, and either prints a row of measurements or writes a
// WAV file. The command line is checked in full before any recipe is read. Recipes are handled in
// the order given, and the first exception ends the run with status 1, leaving files already
// written in place.
int main(int argc, char** argv) {
  std::string out;
  bool figures = false;
  std::vector<std::string> recipes;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // When --out is the last argument, with no DIR after it, it falls through to the unknown
    // option error.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--figures") {
      figures = true;
    } else if (arg.starts_with("--")) {
      std::cerr << "ropefall-sounds: unknown option " << arg << "\n";
      return 2;
    } else {
      recipes.push_back(arg);
    }
  }
  // True when both modes or neither were asked for: with no --out and no --figures, both sides are
  // true.
  if (out.empty() == !figures || recipes.empty()) {
    std::cerr << "usage: ropefall-sounds --out DIR RECIPE.json...\n"
                 "       ropefall-sounds --figures RECIPE.json...\n";
    return 2;
  }
  try {
    if (figures)
      std::cout << fmt::format("{:<14} {:>8} {:>10} {:>8} {:>4}\n", "sound", ">=300Hz", "loudness", "peak", "ch");
    else
      std::filesystem::create_directories(out);
    for (const std::string& path : recipes) {
      const rf::sound::Recipe recipe = rf::sound::ReadRecipe(path);
      const std::vector<float> samples = rf::sound::Render(recipe);
      const int channels = recipe.Channels();
      if (figures) {
        const auto f = rf::sound::ClipFigures::Measure(samples, channels, rf::sound::kRate);
        // Units count towards the header's widths: 7 + "%" makes 8, 7 + " dB" makes 10.
        std::cout << fmt::format("{:<14} {:>7.1f}% {:>7.1f} dB {:>5.1f} dB {:>4}\n", recipe.name, 100 * f.shareAbove,
                                 f.loudnessDb, f.peakDb, channels);
      } else {
        // Named after the recipe's name, not its path, so a later recipe of the same name replaces
        // the earlier file.
        rf::sound::WriteWav((std::filesystem::path(out) / (recipe.name + ".wav")).string(), samples, channels,
                            rf::sound::kRate);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "ropefall-sounds: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
