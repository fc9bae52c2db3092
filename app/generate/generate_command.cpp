/*
 * Both commands end in one shared function that runs the generator, writes the scene and its
 * script side by side, and reports. The date command first turns its date into a seed, a
 * difficulty and a name, and stops there if the date is refused. Progress, failures and the
 * summary go to `err`; `out` gets the two paths, and only once both files are written.
 */
#include "app/generate/generate_command.h"

#include <chrono>
#include <filesystem>
#include <span>

#include <fmt/format.h>

#include "app/generate/daily_level.h"
#include "app/generate/level_generator.h"
#include "base/file_system.h"
#include "base/log.h"

namespace rf {
namespace {

int Generate(uint64_t seed, double difficulty, const std::string& name, const std::string& outDir, std::ostream& out,
             std::ostream& err) {
  Log::SetEcho(false);
  const auto began = std::chrono::steady_clock::now();
  const auto level = LevelGenerator(seed, difficulty).Run(err);
  if (!level) {
    err << fmt::format("ropefall: no level passed the checks in {} attempts (seed {}, difficulty {:g})\n",
                       LevelGenerator::kAttempts, seed, difficulty);
    return 1;
  }
  const std::filesystem::path folder(outDir);
  const std::string scene = (folder / (name + ".json")).string(), script = (folder / (name + ".input")).string();
  try {
    FileSystem::CreateDirectories(outDir);
    // A view of the text, not a copy: `level` has to outlive the writes that use it.
    auto bytes = [](const std::string& text) {
      return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    // Each file is written on its own, so a failure at the second returns 1 with the scene already
    // in the folder.
    FileSystem::WriteAtomic(scene, bytes(level->level));
    FileSystem::WriteAtomic(script, bytes(level->script));
  } catch (const FileSystemError& e) {
    err << "ropefall: " << e.what() << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  err << fmt::format("difficulty {:.1f}, window {} frames, attempt {}, {:.1f} s\n", level->difficulty, level->window,
                     level->attempt, seconds);
  out << scene << "\n" << script << "\n";
  return 0;
}

}  // namespace

int RunGenerate(uint64_t seed, double difficulty, const std::string& outDir, std::ostream& out, std::ostream& err) {
  // The difficulty is not in the name: seed 7 gives seed-7.json and seed-7.input at any
  // difficulty.
  return Generate(seed, difficulty, fmt::format("seed-{}", seed), outDir, out, err);
}

int RunDaily(const std::string& date, const std::string& outDir, std::ostream& out, std::ostream& err) {
  const auto daily = DailyLevel::For(date);
  if (!daily) {
    err << "ropefall: --date expects a date as YYYY-MM-DD from 1970 on, got \"" << date << "\"\n";
    return 1;
  }
  return Generate(daily->seed, daily->difficulty, daily->name, outDir, out, err);
}

}  // namespace rf
