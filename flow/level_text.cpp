/*
 * Fills the label once at start, with the daily text or the player's level number.
 */
#include "flow/level_text.h"

#include <string>

#include "flow/daily/daily_date.h"
#include "flow/scene_progression.h"
#include "kernel/class_builder.h"
#include "kernel/ui/text_label.h"

namespace rf {

RF_DEFINE_CLASS(LevelText, "LevelText") {
  d.In("_sceneProgression", &LevelText::_sceneProgression);
  d.Field("_usePrefix", &LevelText::_usePrefix);
  d.Get("_text", &LevelText::_text);
}

void LevelText::OnSyncStart() {
  TextLabel* text = _text.Get();
  if (!text) return;
  // Decided before the progression is looked at, so a daily level gets its label even without one.
  if (DailyDate::OfLevel(GetEngine().ActiveScenePath())) {
    text->SetKey("hud.daily");
    return;
  }
  if (!_sceneProgression) return;
  const std::string level = std::to_string(_sceneProgression->LevelNumber());
  // Only the prefixed form goes through a text key; the bare number is set as it is.
  if (_usePrefix) {
    text->SetKey("hud.level", {level});
  } else {
    text->SetText(level);
  }
}

}  // namespace rf
