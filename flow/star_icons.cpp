/*
 * Draws stars as text labels that share one glyph, with colour alone telling filled from empty.
 */
#include "flow/star_icons.h"

#include "kernel/engine.h"
#include "kernel/transform.h"
#include "kernel/ui/text_label.h"

namespace rf {

void StarIcons::Show(TextLabel& icon, bool filled) {
  icon.SetText(kGlyph);
  icon.SetColor(filled ? Filled() : Empty());
}

void StarIcons::Pop(Engine& engine, TextLabel& icon) {
  Show(icon, true);
  Transform& transform = icon.GetTransform();
  // Read before the enlargement, as it is also the tween's target: a scale of 1 jumps to 1.6 and
  // shrinks back to 1.
  const Vector3 base = transform.LocalScale();
  transform.SetLocalScale(base * 1.6f);
  engine.GetTweens().Scale(transform, base, kPopSeconds);
}

void StarIcons::ShowCount(const std::vector<Ref<TextLabel>>& icons, int filled) {
  for (size_t i = 0; i < icons.size(); ++i) {
    if (TextLabel* icon = icons[i].Get()) Show(*icon, static_cast<int>(i) < filled);
  }
}

}  // namespace rf
