#pragma once
// Plays today's daily level from the start menu. The program installs one, kept across
// scene loads, with its clock and, natively, a maker for days the pack leaves out. Today
// is the local calendar day of the clock. The level is the pack's file
// (assets/daily/daily-YYYY-MM-DD.json) when the build has that day, else one made
// before into the data folder's daily/, else it is made now (Note says so meanwhile) and
// played once it is there, unless the player has gone on to something else.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "flow/daily/daily_date.h"
#include "flow/daily/daily_maker.h"
#include "kernel/behaviour.h"

namespace rf {

class DailyLauncher : public Behaviour {
  RF_CLASS(DailyLauncher, Behaviour)

 public:
  using Clock = std::function<DateTime()>;
  static constexpr const char* kPackFolder = "assets/daily";
  static constexpr const char* kMadeFolder = "daily";  // in the data folder

  static DailyLauncher& Install(Engine& engine, Clock clock, std::unique_ptr<DailyMaker> maker);
  // The installed launcher; none in a game without one.
  static DailyLauncher* Of(Engine& engine);

  DailyDate Today() const { return DailyDate::Of(_clock()); }
  // The day's level file when it is at hand: the pack's, else one made before.
  std::optional<std::string> LevelPath(const DailyDate& day) const;
  // Plays today's level, or starts making it.
  void Open();
  // The text key the start menu shows instead of the day's status: while today's level
  // is being made (daily.making), or why it cannot be had; empty otherwise.
  const std::string& Note() const { return _note; }

 protected:
  void OnFrame() override;

 private:
  std::string MadeFolder() const;

  Clock _clock;
  std::unique_ptr<DailyMaker> _maker;
  std::string _note;
};

}  // namespace rf
