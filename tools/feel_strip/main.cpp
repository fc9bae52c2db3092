// ropefall-feel-strip OUT.png
// Plays a few scripted moments headless and puts their screenshots in one strip: the
// first level's tutorial hand mid-swipe, a fan level, a waiting-rope level, then the
// target weight's face, magnified, while swiping, falling, in the cup and lost.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/game_setup.h"
#include "app/headless_runner.h"
#include "app/verify/level_verifier.h"
#include "base/log.h"
#include "flow/scene_progression.h"
#include "gameplay/weight.h"
#include "kernel/camera.h"
#include "kernel/engine.h"
#include "kernel/preferences.h"
#include "render/bitmap.h"

namespace {

constexpr int kGap = 6;
constexpr int kSceneShrink = 2;  // 540x960 frames become 270x480
constexpr int kFaceCrop = 84;    // design pixels around the weight
constexpr int kFaceTile = 201;
constexpr int kFaceScale = 3;  // the close-ups are drawn at three times the size

struct Moment {
  const char* name;
  const char* level;   // scene name
  const char* script;  // input script text
  long frame;          // the frame to show
  bool face;           // a close-up of the target weight instead of the whole screen
};

// Starts with the tap, as a player would.
const Moment kMoments[] = {
    {"tutorial", "level_01", "", 33, false},  // the hand halfway across
    {"fan", "level_08", "1 press 20 20\n2 release 20 20\n", 60, false},
    {"waiting rope", "level_12", "1 press 20 20\n2 release 20 20\n", 60, false},
    {"swiping", "level_01",
     "1 press 20 20\n2 release 20 20\n40 press 300 430\n42 move 304 470\n44 move 306 510\n46 move 306 550\n48 move 304 590\n",
     49, true},
    {"falling", "level_01",
     "1 press 20 20\n2 release 20 20\n40 press 180 630\n41 move 270 630\n42 move 360 630\n43 release 360 630\n", 66,
     true},
    {"in the cup", "level_01",
     "1 press 20 20\n2 release 20 20\n40 press 180 630\n41 move 270 630\n42 move 360 630\n43 release 360 630\n", 140,
     true},
    // level_03's rope cut as the weight hangs over the wrong cup.
    {"lost", "level_03",
     "1 press 20 20\n2 release 20 20\n19 press 160 690\n20 move 270 690\n21 move 380 690\n22 release 380 690\n", 130,
     true},
};

rf::Bitmap Blank(int width, int height, uint8_t grey) {
  rf::Bitmap b;
  b.width = width;
  b.height = height;
  b.rgba.assign(static_cast<size_t>(width * height * 4), 255);
  for (size_t i = 0; i < b.rgba.size(); i += 4) b.rgba[i] = b.rgba[i + 1] = b.rgba[i + 2] = grey;
  return b;
}

// The part of `from` at (x0, y0) of size w x h, resampled to tw x th (averaging when it
// shrinks, repeating pixels when it grows).
rf::Bitmap Resample(const rf::Bitmap& from, int x0, int y0, int w, int h, int tw, int th) {
  rf::Bitmap out = Blank(tw, th, 0);
  for (int y = 0; y < th; ++y) {
    for (int x = 0; x < tw; ++x) {
      const int sx0 = x0 + x * w / tw, sx1 = std::max(sx0 + 1, x0 + (x + 1) * w / tw);
      const int sy0 = y0 + y * h / th, sy1 = std::max(sy0 + 1, y0 + (y + 1) * h / th);
      int sum[4] = {0, 0, 0, 0}, n = 0;
      for (int sy = sy0; sy < sy1; ++sy) {
        for (int sx = sx0; sx < sx1; ++sx) {
          const auto p = from.At(std::clamp(sx, 0, from.width - 1), std::clamp(sy, 0, from.height - 1));
          sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
          ++n;
        }
      }
      for (int c = 0; c < 4; ++c)
        out.rgba[static_cast<size_t>((y * tw + x) * 4 + c)] = static_cast<uint8_t>(sum[c] / n);
    }
  }
  return out;
}

void Paste(rf::Bitmap& onto, const rf::Bitmap& tile, int ox, int oy) {
  for (int y = 0; y < tile.height; ++y) {
    std::copy_n(&tile.rgba[static_cast<size_t>(y * tile.width * 4)], tile.width * 4,
                &onto.rgba[static_cast<size_t>(((oy + y) * onto.width + ox) * 4)]);
  }
}

rf::Bitmap Shoot(const Moment& m, const std::filesystem::path& folder) {
  const auto input = folder / "moment.input";
  { std::ofstream(input) << m.script; }
  rf::HeadlessOptions run;
  run.dataDir = (folder / "data").string();
  const int level = rf::LevelVerifier::FindLevel(rf::LevelVerifier::BuildList(), m.level);
  {
    // The level shows its own number, as a player who got there would see it.
    rf::Preferences prefs((folder / "data" / "preferences.json").string());
    prefs.SetInt(rf::SceneProgression::kTotalFinishedScenesKey, level);
    prefs.SetInt(rf::SceneProgression::kCurrentSceneKey, level);
  }
  run.sceneIndex = level;
  run.frames = m.frame;
  run.inputPath = input.string();
  run.screenshotAt = {m.frame};
  run.screenshotDir = folder.string();
  run.screenshotScale = m.face ? kFaceScale : 1;
  rf::Vector3 weightOnScreen{270, 480, 0};
  rf::RunHeadless(run, [&](rf::Engine& engine, long frame, const rf::RunSummary&) {
    if (frame != m.frame) return;
    rf::Camera* camera = engine.MainCamera();
    for (rf::Weight* w : engine.FindActive<rf::Weight>()) {
      if (camera && w->IsTargetWeight()) weightOnScreen = camera->WorldToScreen(w->GetTransform().Position());
    }
  });
  rf::Bitmap full;
  std::string error;
  if (!rf::ReadImage(rf::ScreenshotPath(folder.string(), m.frame), full, error)) throw std::runtime_error(error);
  std::filesystem::remove_all(folder / "data");
  if (!m.face)
    return Resample(full, 0, 0, full.width, full.height, full.width / kSceneShrink, full.height / kSceneShrink);
  // Screen y runs up from the bottom; the picture's rows run down from the top.
  const int cx = static_cast<int>(weightOnScreen.x * kFaceScale);
  const int cy = full.height - static_cast<int>(weightOnScreen.y * kFaceScale);
  const int crop = kFaceCrop * kFaceScale;
  return Resample(full, cx - crop / 2, cy - crop / 2, crop, crop, kFaceTile, kFaceTile);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Screenshots the game's feel: tutorial hand, props and the weight's faces, in one PNG"};
  std::string out;
  app.add_option("out", out, "The PNG to write")->required();
  CLI11_PARSE(app, argc, argv);
  rf::Log::SetEcho(false);
  try {
    auto folder = std::filesystem::temp_directory_path() / ("ropefall-feel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<rf::Bitmap> scenes, faces;
    for (const Moment& m : kMoments) {
      (m.face ? faces : scenes).push_back(Shoot(m, folder));
      std::cerr << m.name << "\n";
    }
    std::filesystem::remove_all(folder);
    const int sw = scenes[0].width, sh = scenes[0].height;
    const int width = static_cast<int>(scenes.size()) * (sw + kGap) + kGap;
    const int height = kGap + sh + kGap + kFaceTile + kGap;
    rf::Bitmap strip = Blank(width, height, 18);
    for (size_t i = 0; i < scenes.size(); ++i) Paste(strip, scenes[i], kGap + static_cast<int>(i) * (sw + kGap), kGap);
    const int faceGap = (width - static_cast<int>(faces.size()) * kFaceTile) / static_cast<int>(faces.size() + 1);
    for (size_t i = 0; i < faces.size(); ++i) {
      Paste(strip, faces[i], faceGap + static_cast<int>(i) * (kFaceTile + faceGap), kGap + sh + kGap);
    }
    std::string error;
    if (!rf::WritePng(out, strip, error)) throw std::runtime_error(error);
    std::cout << "wrote " << out << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "ropefall-feel-strip: " << e.what() << "\n";
    return 1;
  }
}
