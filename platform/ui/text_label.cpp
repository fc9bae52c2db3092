/*
 * Shows either a literal text or a key looked up in the engine's Texts, handed to the draw list as
 * a TextRun. A non-empty _key wins over _text, which is why SetText clears it. The formatted
 * result stays in _shown and is rebuilt when the generation of Texts differs from the remembered
 * one.
 */
#include "platform/ui/text_label.h"

#include "platform/class_builder.h"
#include "platform/engine.h"
#include "platform/text/texts.h"

namespace rf {

RF_DEFINE_CLASS(TextLabel, "TextLabel") {
  d.Field("_text", &TextLabel::_text);
  d.Field("_key", &TextLabel::_key);
  d.Field("_fontSize", &TextLabel::_fontSize).Within(1, 512);
  d.Field("_horizontal", &TextLabel::_horizontal);
  d.Field("_vertical", &TextLabel::_vertical);
}

const std::string& TextLabel::Text() const {
  if (_key.empty()) return _text;
  const Texts& texts = GetEngine().GetTexts();
  if (_shownGeneration != texts.Generation()) {
    _shown = texts.Format(_key, _args);
    _shownGeneration = texts.Generation();
  }
  return _shown;
}

void TextLabel::SetText(std::string text) {
  _text = std::move(text);
  _key.clear();
  _args.clear();
}

void TextLabel::SetKey(std::string key, std::vector<std::string> args) {
  _key = std::move(key);
  _args = std::move(args);
  // A new key or new arguments do not move the generation, so the remembered one is reset to make
  // Text format again; this relies on Texts not being at generation 0.
  _shownGeneration = 0;
}

void TextLabel::Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float /*feather*/) const {
  Color color = DrawColor();
  const std::string& text = Text();
  if (text.empty() || color.a <= 0 || _fontSize <= 0) return;
  TextRun run;
  run.text = text;
  run.language = GetEngine().GetTexts().Language();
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
