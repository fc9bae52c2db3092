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
  std::string why;
  if (ShareSheet::Share(_link, why)) {
    Say(ShareSheet::HasShareSheet() ? "share.shared" : "share.copied");
    return;
  }
  // The link is not lost: the log has it whole.
  Log::Info(fmt::format("The level's link: {}", _link));
  Log::Warning(fmt::format("The level's link was not copied: {}", why));
  Say("share.not_copied");
}

}  // namespace rf
