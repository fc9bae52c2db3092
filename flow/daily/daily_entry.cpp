/*
 * Opens the daily level on request and keeps a status label in step with the launcher. OnFrame
 * compares the day and note with those it last handled, and reads the player's progress only when
 * one has changed.
 */
#include "flow/daily/daily_entry.h"

#include "base/log.h"
#include "flow/daily/daily_launcher.h"
#include "flow/daily/daily_progress.h"
#include "kernel/class_builder.h"
#include "kernel/ui/text_label.h"

namespace rf {

RF_DEFINE_CLASS(DailyEntry, "DailyEntry") {
  d.Field("_status", &DailyEntry::_status);
  d.Method("Open", &DailyEntry::Open);
}

void DailyEntry::Open() {
  if (DailyLauncher* launcher = DailyLauncher::Of(GetEngine())) {
    launcher->Open();
  } else {
    Log::Warning("This game has no daily level.");
  }
}

void DailyEntry::OnFrame() {
  TextLabel* status = _status.Get();
  const DailyLauncher* launcher = DailyLauncher::Of(GetEngine());
  if (!status || !launcher) return;
  const DailyDate today = launcher->Today();
  // _day starts empty, so the first frame that has both a label and a launcher gets past this
  // check.
  if (_day == today && _note == launcher->Note()) return;
  _day = today;
  _note = launcher->Note();
  // A note is itself a text key; while set, it replaces the day's status and takes no values.
  const DailyStatus shown = _note.empty() ? DailyProgress(GetEngine().Prefs()).Status(today) : DailyStatus{_note, {}};
  if (status->Key() != shown.key || status->KeyArgs() != shown.args) status->SetKey(shown.key, shown.args);
}

}  // namespace rf
