/*
 * Lists the things on screen that have a named kind, each with the pixel box of its drawings. Find
 * walks the active components, asks KindOfComponent for a kind and ScreenBox for the box, and
 * drops a component that lacks either. ScreenBox needs the main camera, so without one the list is
 * empty.
 */
#include "tools/colours/kind_finder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "gameplay/beer_can.h"
#include "gameplay/weight.h"
#include "kernel/camera.h"
#include "kernel/engine.h"
#include "kernel/render/drawable.h"

namespace rf::colours {
namespace {

const std::map<std::string, std::string>& Kinds() {
  static const std::map<std::string, std::string> kinds = {
      {"DeathObject", "hazard"},      {"DeathZone", "hazard"},
      {"LaserGate", "hazard"},        {"Star", "star"},
      {"JumpPlatform", "bounce pad"}, {"Ventilator", "fan"},
      {"Bubble", "bubble"},           {"AirPuffer", "puffer"},
      {"Portal", "portal"},           {"GravitySwitch", "gravity switch"},
      {"RotateObject", "spinner"},    {"RopeOnTrigger", "rope trigger"},
  };
  return kinds;
}

// Weights and cups are told apart by their state, not their class alone, so they are tested by
// cast before the lookup by class name.
std::string KindOfComponent(const Component& component) {
  if (const auto* weight = dynamic_cast<const Weight*>(&component))
    return weight->IsTargetWeight() ? "target weight" : "grey weight";
  if (const auto* cup = dynamic_cast<const BeerCan*>(&component)) return cup->IsRightFinish() ? "cup" : "wrong cup";
  return KindFinder::KindOf(component.Class().name);
}

Box ScreenBox(const Engine& engine, const SceneObject& object, int width, int height) {
  const Camera* camera = engine.MainCamera();
  // Starts inside out, so the first corner sets all four limits; if no enabled drawing is found,
  // x1 stays below x0 and the empty box is returned.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Drawable* d : object.GetComponentsInChildren<Drawable>()) {
    if (!d->IsActiveAndEnabled()) continue;
    const Bounds b = d->WorldBounds();
    for (Vector3 corner : {b.min, b.max}) {
      const Vector3 s = camera->WorldToScreen(corner);
      x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
      y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
    }
  }
  if (x1 < x0) return {};
  // Screen y grows upward; the picture's rows go down.
  Box box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(height - y1)), static_cast<int>(std::ceil(x1)),
          static_cast<int>(std::ceil(height - y0))};
  // Clamping keeps later pixel loops inside the picture, and a box wholly off screen shrinks to an
  // empty one, which Find leaves out.
  box.x0 = std::clamp(box.x0, 0, width), box.x1 = std::clamp(box.x1, 0, width);
  box.y0 = std::clamp(box.y0, 0, height), box.y1 = std::clamp(box.y1, 0, height);
  return box;
}

}  // namespace

std::string KindFinder::KindOf(const std::string& className) {
  auto it = Kinds().find(className);
  return it == Kinds().end() ? "" : it->second;
}

std::vector<Spot> KindFinder::Find(const Engine& engine, int width, int height) {
  std::vector<Spot> spots;
  if (!engine.MainCamera()) return spots;
  for (Component* c : engine.FindActive([](const Component&) { return true; })) {
    const std::string kind = KindOfComponent(*c);
    if (kind.empty()) continue;
    // Made per component: an object with two components that have a kind gives two spots.
    Spot spot{kind, c->GetObject().Name(), ScreenBox(engine, c->GetObject(), width, height), &c->GetObject()};
    if (!spot.box.Empty()) spots.push_back(spot);
  }
  return spots;
}

}  // namespace rf::colours
