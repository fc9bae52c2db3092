/*
 * Finds today's level file, or has a maker produce it, and loads it. Open loads a file that is at
 * hand; otherwise it calls Make, and OnFrame polls until the result comes. _note carries the state
 * between them for the start menu. Install must be given a clock that can be called, since Today
 * depends on it.
 */
#include "flow/daily/daily_launcher.h"

#include <filesystem>

#include <fmt/format.h>

#include "base/file_system.h"
#include "base/log.h"
#include "flow/daily/daily_entry.h"
#include "kernel/class_builder.h"

namespace rf {

RF_DEFINE_CLASS(DailyLauncher, "DailyLauncher") {}

DailyLauncher& DailyLauncher::Install(Engine& engine, Clock clock, std::unique_ptr<DailyMaker> maker) {
  SceneObject* object = engine.CreateObject("Daily launcher");
  engine.KeepAcrossLoads(object);
  auto* launcher = object->AddComponent<DailyLauncher>();
  launcher->_clock = std::move(clock);
  launcher->_maker = std::move(maker);
  return *launcher;
}

DailyLauncher* DailyLauncher::Of(Engine& engine) { return engine.FirstActiveOf<DailyLauncher>(); }

std::string DailyLauncher::MadeFolder() const {
  const std::string& data = GetEngine().Options().dataDir;
  // Empty means there is no data folder: LevelPath then looks only in the pack, and Open does not
  // start the maker.
  if (data.empty()) return "";
  return (std::filesystem::absolute(data) / kMadeFolder).string();
}

std::optional<std::string> DailyLauncher::LevelPath(const DailyDate& day) const {
  const std::string file = day.LevelName() + ".json";
  const std::string packed = std::string(kPackFolder) + "/" + file;
  // The file is looked for at its AssetPath, but the path returned is the relative one. A made
  // level's path is absolute.
  if (FileSystem::Exists(GetEngine().AssetPath(packed))) return packed;
  const std::string folder = MadeFolder();
  if (!folder.empty()) {
    const std::string made = (std::filesystem::path(folder) / file).string();
    if (FileSystem::Exists(made)) return made;
  }
  return std::nullopt;
}

void DailyLauncher::Open() {
  const DailyDate today = Today();
  if (const auto path = LevelPath(today)) {
    _note.clear();
    GetEngine().LoadScenePath(*path);
    return;
  }
  const std::string folder = MadeFolder();
  if (!_maker || folder.empty()) {
    _note = "daily.not_in_build";
    Log::Warning(fmt::format("This build has no daily level for {}.", today.Text()));
    return;
  }
  // A second press while the level is being made comes here again; Make ignores it and the note
  // stays the same.
  _maker->Make(today, folder);
  _note = "daily.making";
}

void DailyLauncher::OnFrame() {
  if (!_maker) return;
  // Ready and Failed are told only once, so the result has to be dealt with in this call.
  const DailyMade made = _maker->Poll();
  switch (made.state) {
    case DailyMade::State::Idle:
    case DailyMade::State::Working: return;
    case DailyMade::State::Failed:
      // Stays on the start menu until Open is called again.
      _note = "daily.cannot_make";
      Log::Error(fmt::format("Today's daily level could not be made: {}", made.why));
      return;
    case DailyMade::State::Ready:
      _note.clear();
      // Only a start menu still waiting hands over to the daily level.
      if (GetEngine().FirstActiveOf<DailyEntry>()) GetEngine().LoadScenePath(made.path);
      return;
  }
}

}  // namespace rf
