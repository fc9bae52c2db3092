#include "app/generate/level_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace rf {
namespace {

using json = nlohmann::json;

constexpr int kWeightLowest = 0;  // tenths: the weight hangs at y 0.0 to 2.0
constexpr int kWeightHighest = 20;
constexpr int kHookLowest = 30;  // tenths: hooks hang at y 3.0 to 4.2, x within 3.5
constexpr int kHookHighest = 42;
constexpr double kHookSide = 3.5;
constexpr double kSwingSide = 3.6;  // a lone rope's weight swings out to 2 x hook - weight
constexpr double kFloorY = -10.5;   // below the screen: a miss ends there
constexpr int kSideLimit = 32;      // tenths: props stay within x -3.2 to 3.2
constexpr int kCupClearance = 15;   // tenths between the cup and a prop beside it
constexpr int kRelayChance = 40;    // percent
constexpr int kEasyRelayChance = 25;
constexpr int kWaitingBelow = 25;  // tenths: a waiting rope hangs 2.5 to 4.0 below the weight
constexpr double kWaitingLowest = -4.5;
constexpr int kUnderSwingChance = 60;
constexpr int kFanChance = 30;
constexpr double kFanSide = 3.4;  // the fan's x, at the screen's edge
constexpr int kFanPush = 70;      // force, between the shipped fans' 60 and 100

double Round(double v) { return std::round(v * 10) / 10; }

}  // namespace

json LevelLayout::At(const char* templatePath, double x, double y, const char* name) {
  json o = {{"template", templatePath}, {"position", {Round(x), Round(y)}}};
  if (name) o["name"] = name;
  return o;
}

json LevelLayout::Frame() {
  return json::array({
      {{"id", "camera"},
       {"name", "Main Camera"},
       {"position", {0, 0, -10}},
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
  rope["overrides"] = {
      {"DefaultRope", {{"_targetWeight", {{"ref", "weight"}}}, {"_linksCount", links}, {"_linksMass", 1}}}};
  return rope;
}

void LevelLayout::AddStars(nlohmann::json& level, const std::array<Vector2, 3>& stars) {
  auto& objects = level["objects"];
  // Before the floor, which stays last.
  auto at = objects.end() - 1;
  for (size_t s = 0; s < stars.size(); ++s) {
    at = objects.insert(
             at, At("assets/templates/star.json", stars[s].x, stars[s].y, ("Star " + std::to_string(s + 1)).c_str())) +
         1;
  }
}

json LevelLayout::Make(LevelRandom& random, double difficulty) {
  json objects = Frame();
  // One cut scores about 1 + 60 / window and two about 2 + 60 / window: below 4 one
  // rope, from 6 sometimes three.
  // A relay: one rope, and a waiting rope on the way down that catches the weight for a
  // second cut; from 4 on in place of a second rope, from 2.5 now and then on its own.
  const bool relay = random.Chance(difficulty >= 4 ? kRelayChance : difficulty >= 2.5 ? kEasyRelayChance : 0);
  const int ropes = relay || difficulty < 4 ? 1 : difficulty < 6 ? 2 : random.Between(2, 3);
  const double weightX = random.Tenths(-15, 15);
  const double weightY = random.Tenths(kWeightLowest, kWeightHighest);
  std::vector<double> hookXs;
  // Anchors spread over the top, left to right, so the ropes do not cross.
  for (int r = 0; r < ropes; ++r) {
    const int from = -36 + 72 * r / ropes, to = -36 + 72 * (r + 1) / ropes;
    // A lone rope hangs aside, so the weight swings and the cut's moment decides.
    // The wider the swing, the shorter the moments that drop the weight into the cup.
    const double swing = difficulty < 2   ? random.Tenths(2, 6)
                         : difficulty < 3 ? random.Tenths(5, 15)
                                          : random.Tenths(10, 25);
    double aside = (random.Chance(50) ? 1 : -1) * swing;
    // The swing stays on the screen: off it the level is lost before the player acts.
    if (std::abs(weightX + 2 * aside) > kSwingSide) aside = -aside;
    aside = std::clamp(aside, (-kSwingSide - weightX) / 2, (kSwingSide - weightX) / 2);
    const double x = ropes == 1 ? std::clamp(weightX + aside, -kHookSide, kHookSide) : random.Tenths(from + 5, to - 5);
    hookXs.push_back(x);
    // Below the interface's top row, whose buttons would hide a hook.
    const double y = random.Tenths(kHookLowest, kHookHighest);
    objects.push_back(Rope(r + 1, x, y, weightX, weightY, random.Between(0, 2)));
  }
  objects.push_back(At("assets/templates/weight.json", weightX, weightY, "Weight"));
  objects.back()["id"] = "weight";

  // The easiest levels drop the weight about into the cup. A lone rope's next ones have it
  // under the far end of the swing, where the weight slows and waits for the cut; with
  // more ropes mostly under the far end of one rope's swing once the others are cut, else
  // anywhere.
  auto tenths = [](double x) { return static_cast<int>(std::lround(x * 10)); };
  int cupTenths = random.Between(-kSideLimit, kSideLimit);
  if (difficulty < 2) {
    cupTenths = tenths(weightX) + random.Between(-6, 6);
  } else if (ropes == 1 && difficulty < 4) {
    cupTenths = tenths(2 * hookXs.front() - weightX) + random.Between(-8, 8);
  } else if (ropes > 1 && random.Chance(kUnderSwingChance)) {
    const double hookX = hookXs[static_cast<size_t>(random.Between(0, ropes - 1))];
    cupTenths = tenths(2 * hookX - weightX) + random.Between(-8, 8);
  }
  cupTenths = std::clamp(cupTenths, -kSideLimit, kSideLimit);
  const double cupX = cupTenths / 10.0;
  objects.push_back(At("assets/templates/finish_cup.json", cupX, kCupY));
  // What stands in the way grows with the difficulty: beside the cup, then above it.
  auto beside = [&] {
    const int side = cupTenths > 0 ? -1 : 1;
    const int x = cupTenths + side * random.Between(kCupClearance + 10, kCupClearance + 30);
    // On the screen whole: past its edge, the other side of the cup.
    return (std::abs(x) <= kSideLimit ? x : std::clamp(2 * cupTenths - x, -kSideLimit, kSideLimit)) / 10.0;
  };
  if (difficulty >= 2.5 && random.Chance(70)) {
    const bool wrongCup = random.Chance(50);
    objects.push_back(At(wrongCup ? "assets/templates/finish_cup_wrong.json" : "assets/templates/death_object.json",
                         beside(), wrongCup ? kCupY : kCupY - 0.1, wrongCup ? "Wrong cup" : "Spikes"));
  }
  if (relay) {
    // Between the weight and the cup, where a drop passes near it.
    const double t = random.Tenths(3, 7);
    // Well below the weight, which would else hang in its reach from the start.
    const double y = std::max(kWaitingLowest, weightY - random.Tenths(kWaitingBelow, kWaitingBelow + 15));
    json waiting = At("assets/templates/rope_on_trigger.json", weightX + (cupX - weightX) * t, y, "Waiting rope");
    waiting["overrides"] = {{"RopeOnTrigger", {{"_linksCount", random.Between(4, 7)}}}};
    objects.push_back(waiting);
  } else if (difficulty >= 4 && random.Chance(60)) {
    objects.push_back(At("assets/templates/jump_platform.json", random.Tenths(-kSideLimit, kSideLimit),
                         random.Tenths(-40, -20), "Bouncing platform"));
  }
  // A fan at one side from 3.5 on, blowing across the way down.
  if (difficulty >= 3.5 && random.Chance(kFanChance)) {
    const bool left = random.Chance(50);
    json fan = At("assets/templates/ventilator.json", left ? -kFanSide : kFanSide, random.Tenths(-45, -15), "Fan");
    fan["rotation"] = left ? -90 : 90;
    fan["scale"] = {1, 1.2};
    fan["overrides"] = {{"Ventilator", {{"_direction", {left ? kFanPush : -kFanPush, 0}}}}};
    objects.push_back(fan);
  }
  json floor = {
      {"name", "Fell off"},
      {"position", {0, kFloorY}},
      {"components", json::array({{{"type", "BoxCollider"}, {"fields", {{"_isTrigger", true}, {"_size", {30, 1}}}}},
                                  {{"type", "DeathZone"}}})}};
  objects.push_back(floor);
  return {{"objects", objects}};
}

}  // namespace rf
