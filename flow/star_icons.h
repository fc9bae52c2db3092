#pragma once
// The stars the interface draws (the HUD counter, the win view, the level map): a star
// glyph, gold when filled and dim when not; a filled star can pop as it fills.
#include <vector>

#include "base/math_types.h"
#include "base/object.h"

namespace rf {

class Engine;
class TextLabel;

struct StarIcons {
  static constexpr const char* kGlyph = "\u2605";
  static constexpr float kPopSeconds = 0.18f;
  static Color Filled() { return Color::FromHex("#FFD166"); }
  static Color Empty() { return Color::FromHex("#3A4160"); }

  static void Show(TextLabel& icon, bool filled);
  // Fills the icon with a swell and back.
  static void Pop(Engine& engine, TextLabel& icon);
  // The first `filled` icons filled, the rest empty.
  static void ShowCount(const std::vector<Ref<TextLabel>>& icons, int filled);
};

}  // namespace rf
