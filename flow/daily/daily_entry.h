#pragma once
// The start menu's DAILY button: a click bound to Open plays today's daily level (the
// installed DailyLauncher), and its status label says how the day stands ("NEW TODAY",
// "STREAK 3", "★2 · STREAK 3") or what the launcher is doing ("MAKING...").
#include <optional>
#include <string>

#include "flow/daily/daily_date.h"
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
  // What the status was read for: it is read again only when the day or the launcher's
  // note changes (a day's record changes only in its level, and a scene load makes a new
  // entry), so that a frame of the start menu builds no texts.
  std::optional<DailyDate> _day;
  std::string _note;
};

}  // namespace rf
