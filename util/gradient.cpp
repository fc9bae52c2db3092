/*
 * Keeps colour and alpha as two independent key lists and blends each at a given time. Every
 * constructor path, FromJson included, ends in the two-list constructor, which fills an empty list
 * and then sorts both. Evaluate relies on that: sampling needs at least one key and ascending
 * times, and checks neither.
 */
#include "util/gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace rf {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  // Stable, so keys sharing a time keep their given order. Two keys at 0.5 make a hard step: time
  // 0.5 still gives the first, anything later blends from the second.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around time and the fraction between them.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
  // Reads the front key unchecked, so the list must not be empty. A NaN time fails every
  // comparison and ends at the last key.
  if (time <= keys.front().time) return blend(keys.front(), keys.front(), 0.0f);
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25.
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
      return blend(keys[i - 1], keys[i], t);
    }
  }
  return blend(keys.back(), keys.back(), 0.0f);
}

float ReadTime(const nlohmann::json& key, const std::string& place) {
  // A key without a time sits at 0.
  if (!key.contains("time")) return 0;
  if (!key["time"].is_number()) throw std::invalid_argument(place + ".time: expected a number");
  return key["time"].get<float>();
}

}  // namespace

Gradient::Gradient() : Gradient({}, {}) {}

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
  // Each list is filled on its own, so colour keys given alone come with full opacity.
  if (_colorKeys.empty()) _colorKeys = {{Color{1, 1, 1, 1}, 0}, {Color{1, 1, 1, 1}, 1}};
  if (_alphaKeys.empty()) _alphaKeys = {{1, 0}, {1, 1}};
  SortByTime(_colorKeys);
  SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color c = Sample(_colorKeys, time, [](const ColorKey& a, const ColorKey& b, float t) {
    // The alpha of 1 is a placeholder that Evaluate replaces from the alpha keys.
    return Color{a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                 a.color.b + (b.color.b - a.color.b) * t, 1};
  });
  c.a = Sample(_alphaKeys, time,
               [](const AlphaKey& a, const AlphaKey& b, float t) { return a.alpha + (b.alpha - a.alpha) * t; });
  return c;
}

Gradient Gradient::FromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw std::invalid_argument("a gradient is an object with \"colorKeys\" and \"alphaKeys\"");
  std::vector<ColorKey> colors;
  std::vector<AlphaKey> alphas;
  // Names and list types are checked first, so a misspelt key throws and the loops below can index
  // freely.
  for (const auto& [name, value] : j.items()) {
    if (name != "colorKeys" && name != "alphaKeys") throw std::invalid_argument("unknown key \"" + name + "\"");
    if (!value.is_array()) throw std::invalid_argument(name + ": expected a list");
  }
  if (j.contains("colorKeys")) {
    const auto& list = j["colorKeys"];
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "colorKeys[" + std::to_string(i) + "]";
      // Presence is tested before the lookup, since [] on a const json object is undefined for a
      // missing key.
      if (!list[i].is_object() || !list[i].contains("color") || !list[i]["color"].is_string()) {
        throw std::invalid_argument(place + ": expected {\"color\": \"#RRGGBB\", \"time\": T}");
      }
      colors.push_back({Color::FromHex(list[i]["color"].get<std::string>()), ReadTime(list[i], place)});
    }
  }
  if (j.contains("alphaKeys")) {
    const auto& list = j["alphaKeys"];
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string place = "alphaKeys[" + std::to_string(i) + "]";
      if (!list[i].is_object() || !list[i].contains("alpha") || !list[i]["alpha"].is_number()) {
        throw std::invalid_argument(place + ": expected {\"alpha\": A, \"time\": T}");
      }
      alphas.push_back({list[i]["alpha"].get<float>(), ReadTime(list[i], place)});
    }
  }
  return Gradient(std::move(colors), std::move(alphas));
}

}  // namespace rf
