#pragma once
// A text label: one or more lines (split at "\n" and wrapped to the rectangle's width),
// aligned inside the element's rectangle. It shows either a text of its own or the
// text of a key in the player's language (filled with values, see Texts::Format); a
// keyed label follows a change of language at once. With large text on, a label is
// drawn a quarter larger, except an icon (a label of symbols alone: arrows, stars,
// gears), which keeps the size its button was drawn for.
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/ui/graphic.h"

namespace rf {

class TextLabel : public Graphic {
  RF_CLASS(TextLabel, Graphic)

 public:
  // What the label shows now.
  const std::string& Text() const;
  // A text of its own, shown as written (numbers, symbols, names).
  void SetText(std::string text);
  // The text of that key in the player's language, with {0}, {1}... filled from args.
  void SetKey(std::string key, std::vector<std::string> args = {});
  const std::string& Key() const { return _key; }
  const std::vector<std::string>& KeyArgs() const { return _args; }

  float FontSize() const { return _fontSize; }  // design pixels
  // The size it is drawn at now, large text included.
  float DrawnFontSize() const;
  // Whether a text is made of symbols and spaces alone.
  static bool IsIcon(const std::string& text);
  void SetFontSize(float pixels) { _fontSize = pixels; }
  TextAlign Horizontal() const { return _horizontal; }
  TextAlign Vertical() const { return _vertical; }  // Start is the top
  void SetAlignment(TextAlign horizontal, TextAlign vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
  }

  void Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float feather) const override;

 private:
  std::string _text;
  std::string _key;
  std::vector<std::string> _args;
  float _fontSize = 36;
  TextAlign _horizontal = TextAlign::Center;
  TextAlign _vertical = TextAlign::Center;
  mutable std::string _shown;             // the keyed text as last read
  mutable uint64_t _shownGeneration = 0;  // the texts' generation it was read in
};

}  // namespace rf
