/*
 * Runs one level headless up to a chosen frame and pictures it there: once in full, then once more
 * for each thing with that thing hidden. Take does this inside the per-frame callback, so the
 * pictures show the same moment and differ by the hidden drawings. KindPalette::OwnPixels turns
 * those differences into a pixel list for each thing.
 */
#include "tools/colours/level_colours.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/headless_runner.h"
#include "kernel/engine.h"
#include "kernel/render/drawable.h"
#include "kernel/render/renderer.h"
#include "kernel/scene_object.h"
#include "tools/colours/kind_palette.h"

namespace rf::colours {
namespace {

Bitmap Draw(Renderer& renderer) {
  renderer.DrawNow();
  Bitmap pixels;
  std::string error;
  if (!renderer.Backend().ReadPixels(pixels, error)) throw std::runtime_error("cannot read the drawing: " + error);
  return pixels;
}

// Whether the drawing belongs to the thing itself, not to another thing it carries (a
// star in a bubble).
bool DrawnBy(const Drawable& drawing, const SceneObject& thing, const std::vector<Spot>& spots) {
  // Climbs from the drawing to the thing; another spot's object on the way means the drawing is
  // that one's, so hiding a bubble leaves its star visible.
  for (const SceneObject* o = &drawing.GetObject(); o && o != &thing; o = o->Parent()) {
    if (std::any_of(spots.begin(), spots.end(), [&](const Spot& s) { return s.object == o; })) return false;
  }
  return true;
}

// The picture as it would be without the thing: its drawings switched off for one
// drawing, then back as they were.
Bitmap DrawWithout(Renderer& renderer, const SceneObject& thing, const std::vector<Spot>& spots) {
  std::vector<Drawable*> hidden;
  for (Drawable* d : thing.GetComponentsInChildren<Drawable>()) {
    // Drawings already switched off are not recorded, so the loop that restores them does not turn
    // these on.
    if (!d->Enabled() || !DrawnBy(*d, thing, spots)) continue;
    d->SetEnabled(false);
    hidden.push_back(d);
  }
  Bitmap pixels = Draw(renderer);
  for (Drawable* d : hidden) d->SetEnabled(true);
  return pixels;
}

}  // namespace

LevelShot LevelColours::Take(int buildIndex, long frame, const std::string& scratch) {
  const auto folder = std::filesystem::path(scratch) / ("level-" + std::to_string(buildIndex));
  // Clears what an earlier run may have left, so old saved data cannot affect this one.
  std::filesystem::remove_all(folder);
  LevelShot shot;
  HeadlessOptions run;
  run.dataDir = (folder / "data").string();
  run.sceneIndex = buildIndex;
  run.frames = frame;
  const HeadlessResult result = RunHeadless(run, [&](Engine& engine, long at, const RunSummary&) {
    if (at != frame) return;
    shot.path = engine.ActiveScenePath();
    auto renderer = Renderer::Offscreen(engine);
    renderer->SetDrawEveryFrame(false);
    shot.picture = Draw(*renderer);
    shot.spots = KindFinder::Find(engine, shot.picture.width, shot.picture.height);
    std::vector<Bitmap> without;
    std::vector<Box> boxes;
    // The two lists grow together in the order of the spots, as OwnPixels matches them by index.
    for (const Spot& spot : shot.spots) {
      without.push_back(DrawWithout(*renderer, *spot.object, shot.spots));
      boxes.push_back(spot.box);
    }
    shot.own = KindPalette::OwnPixels(shot.picture, without, boxes);
  });
  std::filesystem::remove_all(folder);
  if (!result.loadFailures.empty()) throw std::runtime_error(result.loadFailures.front());
  // Also catches a run that ended before the wanted frame, when the callback never took a picture.
  if (shot.picture.rgba.empty()) throw std::runtime_error("level " + std::to_string(buildIndex) + " was not drawn");
  return shot;
}

}  // namespace rf::colours
