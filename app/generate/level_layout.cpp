#include "app/generate/level_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rf {
namespace {

using json = nlohmann::json;

constexpr int kWeightLowest = 0;      // tenths: the weight hangs at y 0.0 to 2.0
constexpr int kWeightHighest = 20;
constexpr int kHookLowest = 30;       // tenths: hooks hang at y 3.0 to 4.2, x within 3.5
constexpr int kHookHighest = 42;
constexpr double kHookSide = 3.5;
constexpr double kCupY = -6.5;
constexpr double kFloorY = -10.5;     // below the screen: a miss ends there
constexpr int kSideLimit = 32;        // tenths: props stay within x -3.2 to 3.2
constexpr int kCupClearance = 15;     // tenths between the cup and a prop beside it

double Round(double v) { return std::round(v * 10) / 10; }

}  // namespace

json LevelLayout::At(const char* templatePath, double x, double y, const char* name) {
  json o = {{"template", templatePath}, {"position", {Round(x), Round(y)}}};
  if (name) o["name"] = name;
  return o;
}

json LevelLayout::Frame() {
  return json::array({
      {{"id", "camera"}, {"name", "Main Camera"}, {"position", {0, 0, -10}},
       {"components", json::array({{{"type", "Camera"}, {"fields", {{"_background", "#1E2235"}}}}})}},
      {{"name", "Background"},
       {"position", {0, 0, 5}},
       {"components", json::array({{{"type", "SpriteRenderer"},
                                    {"fields",
                                     {{"_shape", "Rectangle"},
                                      {"_size", {9.2, 16.2}},
                                      {"_color", "#1E2235"},
                                      {"_useGradient", true},
                                      {"_gradientColor", "#2B3150"},
                                      {"_sortingOrder", -100}}}}})}},
      {{"template", "assets/templates/system.json"}},
      {{"template", "assets/templates/level_ui.json"}},
      {{"template", "assets/templates/cutter.json"}},
      {{"template", "assets/templates/cut_particle.json"}},
  });
}

json LevelLayout::Rope(int n, double x, double y, double weightX, double weightY, int slack) {
  const double length = std::hypot(x - weightX, y - weightY);
  const int links = static_cast<int>(std::lround(length / kLinkLength)) + slack;
  json rope = At("assets/templates/rope.json", x, y, ("Rope " + std::to_string(n)).c_str());
  rope["overrides"] = {{"DefaultRope", {{"_targetWeight", {{"ref", "weight"}}}, {"_linksCount", links}, {"_linksMass", 1}}}};
  return rope;
}

json LevelLayout::Make(LevelRandom& random, double difficulty) {
  json objects = Frame();
  // One cut scores about 1 + 60 / window and two about 2 + 60 / window: below 3.5 one
  // rope, from 6 sometimes three.
  const int ropes = difficulty < 3.5 ? 1 : difficulty < 6 ? 2 : random.Between(2, 3);
  const double weightX = random.Tenths(-15, 15);
  const double weightY = random.Tenths(kWeightLowest, kWeightHighest);
  // Anchors spread over the top, left to right, so the ropes do not cross.
  for (int r = 0; r < ropes; ++r) {
    const int from = -36 + 72 * r / ropes, to = -36 + 72 * (r + 1) / ropes;
    // A lone rope hangs aside, so the weight swings and the cut's moment decides.
    const double aside = (random.Chance(50) ? 1 : -1) * (difficulty < 2 ? random.Tenths(2, 6) : random.Tenths(10, 25));
    const double x = ropes == 1 ? std::clamp(weightX + aside, -kHookSide, kHookSide) : random.Tenths(from + 5, to - 5);
    // Below the interface's top row, whose buttons would hide a hook.
    const double y = random.Tenths(kHookLowest, kHookHighest);
    objects.push_back(Rope(r + 1, x, y, weightX, weightY, random.Between(0, 2)));
  }
  objects.push_back(At("assets/templates/weight.json", weightX, weightY, "Weight"));
  objects.back()["id"] = "weight";

  // The easiest levels drop the weight about into the cup; the others send it across.
  const int weightTenths = static_cast<int>(std::lround(weightX * 10));
  const int cupTenths = difficulty < 2 ? std::clamp(weightTenths + random.Between(-6, 6), -kSideLimit, kSideLimit)
                                       : random.Between(-kSideLimit, kSideLimit);
  const double cupX = cupTenths / 10.0;
  objects.push_back(At("assets/templates/finish_cup.json", cupX, kCupY));
  // What stands in the way grows with the difficulty: beside the cup, then above it.
  auto beside = [&] {
    const int side = cupTenths > 0 ? -1 : 1;
    return (cupTenths + side * random.Between(kCupClearance + 10, kCupClearance + 30)) / 10.0;
  };
  if (difficulty >= 2.5 && random.Chance(70)) {
    const bool wrongCup = random.Chance(50);
    objects.push_back(At(wrongCup ? "assets/templates/finish_cup_wrong.json" : "assets/templates/death_object.json",
                         beside(), wrongCup ? kCupY : kCupY - 0.1, wrongCup ? "Wrong cup" : "Spikes"));
  }
  if (difficulty >= 4 && random.Chance(60)) {
    objects.push_back(At("assets/templates/jump_platform.json", random.Tenths(-kSideLimit, kSideLimit),
                         random.Tenths(-40, -20), "Bouncing platform"));
  }
  // Stars on the line from the weight down to the cup.
  for (int s = 1; s <= 3; ++s) {
    const double t = 0.2 + 0.2 * s;
    objects.push_back(At("assets/templates/star.json", weightX + (cupX - weightX) * t,
                         weightY + (kCupY + 1 - weightY) * t, ("Star " + std::to_string(s)).c_str()));
  }
  json floor = {{"name", "Fell off"},
                {"position", {0, kFloorY}},
                {"components", json::array({{{"type", "BoxCollider"}, {"fields", {{"_isTrigger", true}, {"_size", {30, 1}}}}},
                                            {{"type", "DeathZone"}}})}};
  objects.push_back(floor);
  return {{"objects", objects}};
}

}  // namespace rf
