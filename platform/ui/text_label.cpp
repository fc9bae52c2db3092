/*
 * Packs a label's text, look and own-space rectangle into a TextRun for the draw list.
 */
#include "platform/ui/text_label.h"

#include "platform/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(TextLabel, "TextLabel") {
  d.Field("_text", &TextLabel::_text);
  d.Field("_fontSize", &TextLabel::_fontSize).Within(1, 512);
  d.Field("_horizontal", &TextLabel::_horizontal);
  d.Field("_vertical", &TextLabel::_vertical);
}

void TextLabel::Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float /*feather*/) const {
  Color color = DrawColor();
  // SetFontSize() stores any number, so zero or less is stopped here. A tint with alpha 0 hides
  // the label too.
  if (_text.empty() || color.a <= 0 || _fontSize <= 0) return;
  TextRun run;
  run.text = _text;
  run.fontSize = _fontSize;
  run.color = color;
  run.rectMin = rect.min;
  run.rectMax = rect.max;
  run.horizontal = _horizontal;
  run.vertical = _vertical;
  run.toScreen = toScreen;
  list.AddText(std::move(run));
}

}  // namespace rf
