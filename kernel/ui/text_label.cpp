/*
 * Resolves a label's text, its own or a key's, and queues it for drawing as a TextRun. Text()
 * serves both the size choice and the drawing; it keeps the formatted text of a key and formats it
 * again when the texts' generation changes.
 */
#include "kernel/ui/text_label.h"

#include <cstdint>

#include "kernel/access_settings.h"
#include "kernel/class_builder.h"
#include "kernel/engine.h"
#include "kernel/text/texts.h"

namespace rf {

RF_DEFINE_CLASS(TextLabel, "TextLabel") {
  d.Field("_text", &TextLabel::_text);
  d.Field("_key", &TextLabel::_key);
  d.Field("_fontSize", &TextLabel::_fontSize).Within(1, 512);
  d.Field("_horizontal", &TextLabel::_horizontal);
  d.Field("_vertical", &TextLabel::_vertical);
}

const std::string& TextLabel::Text() const {
  // A key wins over the label's own text, which is why SetText has to clear it.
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
  // Zero marks the kept text as stale, so new arguments show even without a language change; this
  // relies on generation 0 not being in use.
  _shownGeneration = 0;
}

bool TextLabel::IsIcon(const std::string& text) {
  // Code points from UTF-8; symbols are the blocks from arrows to miscellaneous symbols
  // and arrows (U+2190..U+2BFF).
  bool any = false;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
    // The mask keeps the lead byte's payload: for E2 86 90 it leaves 2, and two shifts by six bits
    // then give U+2190.
    uint32_t code = length == 1 ? c : c & (0x3F >> (length - 1));
    // The bound on the index stops a sequence cut off at the end from reading past the text.
    for (int k = 1; k < length && i + static_cast<size_t>(k) < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    i += static_cast<size_t>(length);
    if (code == ' ' || code == '\n') continue;
    if (code < 0x2190 || code > 0x2BFF) return false;
    any = true;
  }
  // Empty or blank text is not an icon.
  return any;
}

float TextLabel::DrawnFontSize() const {
  return IsIcon(Text()) ? _fontSize : _fontSize * GetEngine().Access().TextScale();
}

void TextLabel::Draw(DrawList& list, const Affine2& toScreen, const UiBox& rect, float /*feather*/) const {
  Color color = DrawColor();
  const std::string& text = Text();
  if (text.empty() || color.a <= 0 || _fontSize <= 0) return;
  TextRun run;
  run.text = text;
  run.language = GetEngine().GetTexts().Language();
  run.fontSize = DrawnFontSize();
  run.color = color;
  run.rectMin = rect.min;
  run.rectMax = rect.max;
  run.horizontal = _horizontal;
  run.vertical = _vertical;
  run.toScreen = toScreen;
  list.AddText(std::move(run));
}

}  // namespace rf
