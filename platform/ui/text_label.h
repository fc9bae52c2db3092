#pragma once
// A text label: one or more lines (split at "\n" and wrapped to the rectangle's width)
// in DejaVu Sans Bold, aligned inside the element's rectangle.
#include <string>

#include "platform/ui/graphic.h"

namespace rf {

class TextLabel : public Graphic {
  RF_CLASS(TextLabel, Graphic)

 public:
  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  float FontSize() const { return _fontSize; }  // design pixels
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
  float _fontSize = 36;
  TextAlign _horizontal = TextAlign::Center;
  TextAlign _vertical = TextAlign::Center;
};

}  // namespace rf
