// ropefall-colours [--level N ...] [--frame F] [--pictures DIR] [--threshold T] [--things]
// Screenshots every level of the build list at its start (or the levels named), sees
// each through protanopia, deuteranopia and tritanopia as well as normal vision, and
// reports the smallest colour difference (CIEDE2000) between two kinds of things a player
// must tell apart on one screen. Exits 1 when a pair comes closer than the threshold.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game_setup.h"
#include "base/log.h"
#include "kernel/engine.h"
#include "tools/colours/colour_report.h"
#include "tools/colours/kind_palette.h"
#include "tools/colours/level_colours.h"

namespace {

using namespace rf::colours;

// Gives, for example, "7.3 (fan / star, normal, Level4)", with the kinds in name order as
// ColourReport stored them.
std::string Describe(const Closest& c) {
  return fmt::format("{:.1f} ({} / {}, {}, {})", c.deltaE, c.kindA, c.kindB, ColourVision::Name(c.vision), c.level);
}

// One line for each spot; colours and shot.own are read with the index of the spot, so all three
// must have the same order and length.
std::string Things(const LevelShot& shot, const std::vector<std::optional<Rgb>>& colours, Vision vision) {
  std::string out;
  for (size_t i = 0; i < shot.spots.size(); ++i) {
    const Spot& s = shot.spots[i];
    // Rounded before the hex digits are made: an average of 127.6 becomes 128 and prints as 80.
    const std::string colour =
        colours[i]
            ? fmt::format("#{:02X}{:02X}{:02X}", static_cast<int>(std::lround(colours[i]->r)),
                          static_cast<int>(std::lround(colours[i]->g)), static_cast<int>(std::lround(colours[i]->b)))
            : "none";
    out += fmt::format("  {:<13} {:<14} {:<24} box {},{} {}x{}, {} pixels of its own: {}\n", ColourVision::Name(vision),
                       s.kind, s.name, s.box.x0, s.box.y0, s.box.x1 - s.box.x0, s.box.y1 - s.box.y0, shot.own[i].size(),
                       colour);
  }
  return out;
}

}  // namespace

// Goes level by level: one shot, then four visions of it, each feeding the report, which is summed
// up at the end. Returns 0 when the smallest difference reaches the threshold or there is nothing
// to compare, 1 when it falls below, and 2 when an exception stops the run.
int main(int argc, char** argv) {
  CLI::App app{"Checks that the things of every level stay apart in colour for colour-blind players"};
  std::vector<int> levels;
  long frame = 3;
  std::string pictures;
  double threshold = 10;
  bool things = false;
  app.add_option("--level", levels, "Build indices to check (default: every level)");
  app.add_option("--frame", frame, "The frame of each level to look at")->check(CLI::PositiveNumber);
  app.add_option("--pictures", pictures, "Writes each level's screenshot as each vision sees it here");
  app.add_option("--threshold", threshold, "The smallest CIEDE2000 difference that passes");
  app.add_flag("--things", things, "Lists each thing with the colour read for it, in each vision");
  CLI11_PARSE(app, argc, argv);
  rf::Log::SetEcho(false);
  try {
    // The process id keeps runs at the same time out of each other's folders.
    const auto scratch = std::filesystem::temp_directory_path() / ("ropefall-colours-" + std::to_string(::getpid()));
    if (levels.empty()) {
      rf::EngineOptions options;
      options.dataDir = (scratch / "count").string();
      // An engine made just to count the scenes; it is not needed when levels were named.
      const int count = rf::CreateGameEngine(options)->SceneCount();
      // Index 0 is left out, so a list of N scenes gives levels 1 to N - 1.
      for (int i = 1; i < count; ++i) levels.push_back(i);
    }
    ColourReport report;
    for (int index : levels) {
      const LevelShot shot = LevelColours::Take(index, frame, scratch.string());
      const std::string name = std::filesystem::path(shot.path).stem().string();
      std::string line = fmt::format("level {:2} {:<16}", index, name);
      for (Vision vision : ColourVision::kAll) {
        // The level is run once; the visions are computed from its picture, and the pixel lists
        // still fit because recolouring moves nothing.
        const rf::Bitmap seen = KindPalette::Simulate(shot.picture, vision);
        const auto rows = KindPalette::RowBackgrounds(seen);
        std::vector<std::optional<Rgb>> colours;
        // The row backgrounds come from the recoloured picture too, so what stands out is judged
        // as that viewer sees it.
        for (const std::vector<int>& own : shot.own) colours.push_back(KindPalette::Signature(seen, own, rows));
        if (things) std::cout << Things(shot, colours, vision);
        const auto closest = report.Add(name, vision, shot.spots, colours);
        // A vision in which fewer than two kinds show a colour adds nothing to the line.
        line += closest ? fmt::format("  {} {:5.1f}", ColourVision::Name(vision).substr(0, 4), closest->deltaE) : "";
        if (!pictures.empty()) {
          std::string error;
          const auto path =
              std::filesystem::path(pictures) / fmt::format("{:02}-{}-{}.png", index, name, ColourVision::Name(vision));
          if (!rf::WritePng(path.string(), seen, error)) throw std::runtime_error(error);
        }
      }
      std::cout << line << "\n";
    }
    std::filesystem::remove_all(scratch);
    std::cout << "closest pair of each two kinds (CIEDE2000, over every level and vision):\n";
    for (const auto& [pair, c] : report.ByPair()) std::cout << "  " << Describe(c) << "\n";
    for (Vision vision : ColourVision::kAll) {
      if (auto c = report.Smallest(vision))
        std::cout << "smallest " << ColourVision::Name(vision) << " " << Describe(*c) << "\n";
    }
    const auto smallest = report.Smallest();
    if (!smallest) {
      std::cout << "no level shows two kinds of things\n";
      return 0;
    }
    std::cout << "smallest " << Describe(*smallest) << "; threshold " << threshold << "\n";
    // A difference equal to the threshold passes: with a threshold of 10, exactly 10 returns 0 and
    // 9.9 returns 1.
    return smallest->deltaE < threshold ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "ropefall-colours: " << e.what() << "\n";
    return 2;
  }
}
