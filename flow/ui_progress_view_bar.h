#pragma once
// A level progress bar: a fill whose width is a fraction of the width it had when it
// was created, between the current and the next level's numbers.
#include "flow/ui_progress_data.h"
#include "kernel/behaviour.h"

namespace rf {

class TextLabel;
class UiRect;

class UiProgressViewBar : public Behaviour {
  RF_CLASS(UiProgressViewBar, Behaviour)

 public:
  UiProgressViewBar() = default;

  void UpdateData(const UiProgressData& data);
  float TotalBarLength() const { return _totalBarLength; }

 protected:
  void OnCreate() override;

 private:
  Ref<TextLabel> _currentLevelText;
  Ref<TextLabel> _nextLevelText;
  Ref<UiRect> _bar;
  float _totalBarLength = 0;
};

}  // namespace rf
