#include "flow/share_level.h"

#include <fmt/format.h>

#include "base/log.h"
#include "device/share_sheet.h"
#include "kernel/class_builder.h"
#include "kernel/level_link.h"
#include "kernel/level_loader.h"
#include "kernel/ui/text_label.h"

namespace rf {

RF_DEFINE_CLASS(ShareLevel, "ShareLevel") {
  d.Field("_note", &ShareLevel::_note);
  d.Method("Share", &ShareLevel::Share);
}

void ShareLevel::Say(const std::string& key) {
  if (TextLabel* note = _note.Get()) note->SetKey(key);
}

void ShareLevel::Share() {
  Engine& engine = GetEngine();
  const std::string& path = engine.ActiveScenePath();
  try {
    // A level that came as a link is held in memory; any other is its file.
    const nlohmann::json* provided = engine.ProvidedScene(path);
    const nlohmann::json scene = provided ? *provided : LevelLoader::ParseFile(engine.AssetPath(path), path);
    _link = ShareSheet::PageAddress(EncodeLevelLink(scene, engine));
  } catch (const std::exception& e) {
    Log::Error(fmt::format("No link for {}: {}", path, e.what()));
    Say("share.no_link");
    return;
  }
  // Nothing is said until the share sheet or the clipboard has answered.
  if (TextLabel* note = _note.Get()) note->SetText("");
  _handoff.emplace(_link);
  Report();
}

void ShareLevel::OnFrame() { Report(); }

void ShareLevel::Report() {
  if (!_handoff) return;
  const ShareSheet::Outcome outcome = _handoff->Poll();
  switch (outcome.state) {
    case ShareSheet::State::Pending: return;
    case ShareSheet::State::Shared: Say("share.shared"); break;
    case ShareSheet::State::Copied: Say("share.copied"); break;
    case ShareSheet::State::Closed:
    case ShareSheet::State::Refused:
      // The link is not lost: the log has it whole.
      Log::Info(fmt::format("The level's link: {}", _link));
      Log::Warning(fmt::format("The level's link was not handed on: {}", outcome.why));
      Say(outcome.state == ShareSheet::State::Closed ? "share.not_shared" : "share.not_copied");
      break;
  }
  _handoff.reset();
}

}  // namespace rf
