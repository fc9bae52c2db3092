/*
 * Each time the view is enabled it empties the icons, shows the paid sum and starts a routine that
 * pops the won stars in turn. The sum is read once, so the reward must be paid before the view is
 * enabled.
 */
#include "flow/win_stars_view.h"

#include <algorithm>

#include "flow/level_stars.h"
#include "flow/star_icons.h"
#include "flow/star_reward.h"
#include "kernel/class_builder.h"
#include "kernel/ui/text_label.h"

namespace rf {

RF_DEFINE_CLASS(WinStarsView, "WinStarsView") {
  d.In("_levelStars", &WinStarsView::_levelStars);
  d.Field("_reward", &WinStarsView::_reward);
  d.Field("_stars", &WinStarsView::_stars);
  d.Field("_earn", &WinStarsView::_earn);
  d.Field("_earnText", &WinStarsView::_earnText);
}

void WinStarsView::OnEnable() {
  _shown = 0;
  StarIcons::ShowCount(_stars, 0);
  const int32_t paid = _reward ? _reward->Paid() : 0;
  if (SceneObject* earn = _earn.Get()) earn->SetActive(paid > 0);
  if (TextLabel* text = _earnText.Get()) text->SetText("+" + std::to_string(paid));
  StartRoutine(Fill());
}

Routine WinStarsView::Fill() {
  LevelStars* level = _levelStars.Get();
  const int won = level ? std::max(0, level->Result()) : 0;
  // A result of 3 with two icons fills two, at about 0.35 and 0.65 seconds; a negative result
  // fills none.
  const int count = std::min(won, static_cast<int>(_stars.size()));
  co_await WaitSeconds{kFirstDelay};
  for (int i = 0; i < count; ++i) {
    if (TextLabel* icon = _stars[static_cast<size_t>(i)].Get()) StarIcons::Pop(GetEngine(), *icon);
    _shown = i + 1;
    if (i + 1 < count) co_await WaitSeconds{kStep};
  }
}

}  // namespace rf
