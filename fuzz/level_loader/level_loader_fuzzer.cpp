// Feeds any bytes to the level loader as a scene file, or as a template file when it
// holds "object", then runs a few frames so that what was built meets the physics. A
// scene file also goes the way the editor opens it (its document, then the loader's
// checks). A LevelError is the expected answer to a bad file; anything else escaping, a
// crash, an abort (Box2D's assertions) or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game_setup.h"
#include "base/log.h"
#include "flow/editor/level_document.h"
#include "kernel/engine.h"
#include "kernel/level_error.h"
#include "kernel/level_loader.h"

namespace {

// Emptied for each input, so that no input sees the preferences another one left.
std::string FreshDataFolder() {
  static const auto path = std::filesystem::temp_directory_path() / ("ropefall-fuzz-" + std::to_string(::getpid()));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path.string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rf::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rf::EngineOptions options;
  options.dataDir = FreshDataFolder();
  auto engine = rf::CreateGameEngine(options);
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    nlohmann::json root = rf::LevelLoader::ParseText(text, "fuzz.json");
    if (root.is_object() && root.contains("object")) {
      rf::Template tmpl("fuzz.json", std::make_shared<const nlohmann::json>(std::move(root["object"])));
      engine->Instantiate(tmpl);
    } else {
      try {
        const rf::LevelDocument document = rf::LevelDocument::FromText(text, "fuzz.json");
        rf::LevelLoader(*engine).Check("fuzz.json", rf::LevelLoader::ParseText(document.Text(), "fuzz.json"));
      } catch (const rf::LevelError&) {
      }
      rf::LevelLoader(*engine).LoadSceneJson("fuzz.json", root);
    }
  } catch (const rf::LevelError&) {
    return 0;
  }
  for (int i = 0; i < 5; ++i) engine->Frame(1.0f / 60.0f);
  return 0;
}
