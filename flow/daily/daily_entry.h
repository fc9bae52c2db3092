#pragma once
// The start menu's DAILY button: a click bound to Open plays today's daily level (the
// installed DailyLauncher), and its status label says how the day stands ("NEW TODAY",
// "STREAK 3", "★2 · STREAK 3") or what the launcher is doing ("MAKING...").
#include "kernel/behaviour.h"

namespace rf {

class TextLabel;

class DailyEntry : public Behaviour {
  RF_CLASS(DailyEntry, Behaviour)

 public:
  void Open();

 protected:
  void OnFrame() override;

 private:
  Ref<TextLabel> _status;
};

}  // namespace rf
