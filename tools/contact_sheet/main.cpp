// ropefall-contact-sheet OUT.png [--frame N] [--columns C]
// Screenshots every level of the build list at its start (headless) and tiles them,
// in build order, left to right and top to bottom, into one PNG; each chapter starts a
// new row, under a band of its own.
#include <filesystem>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "app/headless_runner.h"
#include "base/log.h"
#include "flow/chapters.h"
#include "flow/scene_progression.h"
#include "kernel/preferences.h"
#include "render/bitmap.h"

namespace {

constexpr int kShrink = 3;  // 540x960 tiles become 180x320
constexpr int kGap = 6;
constexpr int kBand = 24;  // above each chapter

// Shrinks a screenshot by averaging blocks of kShrink by kShrink pixels, channel by channel.
// Throws when the file cannot be read.
rf::Bitmap LoadShrunk(const std::string& path) {
  rf::Bitmap full;
  std::string error;
  if (!rf::ReadImage(path, full, error)) throw std::runtime_error(error);
  rf::Bitmap out;
  // Whole division: columns or rows left over at the right and bottom edges are dropped, so each
  // block read below lies inside the picture.
  out.width = full.width / kShrink;
  out.height = full.height / kShrink;
  out.rgba.resize(static_cast<size_t>(out.width * out.height * 4));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < kShrink; ++dy) {
        for (int dx = 0; dx < kShrink; ++dx) {
          auto p = full.At(x * kShrink + dx, y * kShrink + dy);
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
        }
      }
      for (int c = 0; c < 4; ++c)
        out.rgba[static_cast<size_t>((y * out.width + x) * 4 + c)] = static_cast<uint8_t>(sum[c] / (kShrink * kShrink));
    }
  }
  return out;
}

}  // namespace

// Works in two stages: run each level and keep its shrunk screenshot, then, once the number of
// tiles is known, lay out and fill the sheet. Returns 0 when the PNG is written and 1 on an
// exception.
int main(int argc, char** argv) {
  CLI::App app{"Screenshots every level at its start and tiles them into one PNG"};
  std::string out;
  long frame = 3;
  int columns = 5;
  app.add_option("out", out, "The PNG to write")->required();
  app.add_option("--frame", frame, "The frame of each level to show")->check(CLI::PositiveNumber);
  app.add_option("--columns", columns, "Tiles a row")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);
  rf::Log::SetEcho(false);
  try {
    auto folder = std::filesystem::temp_directory_path() / ("ropefall-sheet-" + std::to_string(::getpid()));
    rf::EngineOptions options;
    options.dataDir = folder.string();
    int levels = rf::CreateGameEngine(options)->SceneCount();
    std::vector<rf::Bitmap> tiles;
    // Starts after scene 0, the boot scene, so tile t shows build index t + 1.
    for (int i = 1; i < levels; ++i) {
      // Each level shows its own number, as a player who got there would see it.
      auto levelData = folder / ("level-" + std::to_string(i));
      rf::Preferences prefs((levelData / "preferences.json").string());
      prefs.SetInt(rf::SceneProgression::kTotalFinishedScenesKey, i);
      prefs.SetInt(rf::SceneProgression::kCurrentSceneKey, i);
      prefs.Flush();  // the run reads the file
      rf::HeadlessOptions run;
      run.dataDir = levelData.string();
      run.sceneIndex = i;
      run.frames = frame;
      run.screenshotAt = {frame};
      run.screenshotDir = folder.string();
      rf::RunHeadless(run);
      tiles.push_back(LoadShrunk(rf::ScreenshotPath(folder.string(), frame)));
      // The levels share one folder and one frame number, hence one file name; with the file
      // removed, a run that writes none cannot pass off the previous level's picture as its own.
      std::filesystem::remove(rf::ScreenshotPath(folder.string(), frame));
      std::cerr << "level " << i << "\n";
    }
    std::filesystem::remove_all(folder);
    if (tiles.empty()) throw std::runtime_error("the build list has no levels after the boot scene");
    // The first tile's size is used for all, and the row copies at the end rely on it.
    const int tw = tiles[0].width, th = tiles[0].height;
    const int per = rf::Chapters::kLevelsPerChapter;
    // Rounds up: if a chapter had 10 levels, 23 tiles would make (23 + 9) / 10 = 3 chapters.
    const int chapters = (static_cast<int>(tiles.size()) + per - 1) / per;
    const int rowsPerChapter = (std::min<int>(per, static_cast<int>(tiles.size())) + columns - 1) / columns;
    // In the same example, with 5 columns and tiles 320 high, a full chapter has 2 rows and takes
    // 24 + 2 * 326 = 676 pixels.
    const int chapterHeight = kBand + rowsPerChapter * (th + kGap);
    // The last chapter may be shorter: 23 - 20 = 3 tiles need one row.
    const int lastRows = (static_cast<int>(tiles.size()) - (chapters - 1) * per + columns - 1) / columns;
    const int width = columns * tw + (columns + 1) * kGap;
    // The example comes to 2 * 676 + 24 + 326 + 6 = 1708, the last gap closing the bottom edge.
    const int height = (chapters - 1) * chapterHeight + kBand + lastRows * (th + kGap) + kGap;
    rf::Bitmap sheet;
    sheet.width = width;
    sheet.height = height;
    sheet.rgba.assign(static_cast<size_t>(width * height * 4), 255);
    // Darkens the three colour bytes; alpha keeps the 255 it was filled with.
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = sheet.rgba[i + 1] = sheet.rgba[i + 2] = 18;
    for (int c = 0; c < chapters; ++c) {
      // The band: one bar a chapter number, in the fan's cyan.
      for (int bar = 0; bar <= c; ++bar) {
        // Each bar is 10 by 10 pixels, and the next one starts 16 to the right.
        for (int y = c * chapterHeight + 8; y < c * chapterHeight + kBand - 6; ++y) {
          for (int x = kGap + bar * 16; x < kGap + bar * 16 + 10; ++x) {
            uint8_t* p = &sheet.rgba[static_cast<size_t>((y * width + x) * 4)];
            p[0] = 0x7F, p[1] = 0xD8, p[2] = 0xFF;
          }
        }
      }
    }
    for (size_t t = 0; t < tiles.size(); ++t) {
      const int chapter = static_cast<int>(t) / per, k = static_cast<int>(t) % per;
      const int ox = kGap + (k % columns) * (tw + kGap);
      // Tile 13 of the example is k = 3 in chapter 1: ox = 6 + 3 * 186 = 564 with tiles 180 wide,
      // and oy = 676 + 24 = 700.
      const int oy = chapter * chapterHeight + kBand + (k / columns) * (th + kGap);
      for (int y = 0; y < th; ++y) {
        std::copy_n(&tiles[t].rgba[static_cast<size_t>(y * tw * 4)], tw * 4,
                    &sheet.rgba[static_cast<size_t>(((oy + y) * width + ox) * 4)]);
      }
    }
    std::string error;
    if (!rf::WritePng(out, sheet, error)) throw std::runtime_error(error);
    std::cout << "wrote " << out << ": " << tiles.size() << " levels\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "ropefall-contact-sheet: " << e.what() << "\n";
    return 1;
  }
}
