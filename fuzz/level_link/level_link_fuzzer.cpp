// Feeds any bytes to the level-link decoder and, when a level comes out, to the checks
// the game puts a linked level through before it plays it. An input whose first byte is
// even is the link's text as a player would paste it; an odd one is the compressed part,
// so the fuzzer reaches the inflater and the JSON reader without first finding base64
// that passes zlib's checksum by chance. LevelLinkError and LevelError are the expected
// answers to a bad link; anything else escaping, a crash, a hang or a sanitizer report
// is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game_setup.h"
#include "base/base64_url.h"
#include "base/log.h"
#include "kernel/engine.h"
#include "kernel/level_error.h"
#include "kernel/level_link.h"

namespace {

// One engine for the run: a check keeps nothing of what it builds.
rf::Engine& CheckingEngine() {
  static const auto folder =
      std::filesystem::temp_directory_path() / ("ropefall-fuzz-link-" + std::to_string(::getpid()));
  static const std::unique_ptr<rf::Engine> engine = [] {
    std::filesystem::create_directories(folder);
    rf::EngineOptions options;
    options.dataDir = folder.string();
    return rf::CreateGameEngine(options);
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rf::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string link = data[0] % 2 == 0 ? rest : rf::kLevelLinkFormat + rf::Base64Url::Encode(rest);
  try {
    rf::CheckLevelLink(CheckingEngine(), link);
  } catch (const rf::LevelLinkError&) {
  } catch (const rf::LevelError&) {
  }
  return 0;
}
