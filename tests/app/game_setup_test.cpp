/*
 * Puts a half-written temporary file next to a whole preferences file and checks that creating the
 * engine removes the first and keeps the second.
 */
#include "app/game_setup.h"

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kernel/engine.h"

namespace rf::test {
namespace {

namespace fs = std::filesystem;

TEST(GameSetupTest, AStartRemovesTheNewFilesThatInterruptedWritesOfEndedRunsLeft) {
  const fs::path folder = fs::temp_directory_path() / ("ropefall-setup-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A real child that has exited gives a process id no longer in use. It must be reaped as well,
  // since an unreaped child still counts as existing.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const fs::path stale = folder / (".preferences.json.tmp-" + std::to_string(ended) + "-3");
  std::ofstream(stale) << "{\"PlayerMoney\": 1";
  std::ofstream(folder / "preferences.json") << "{\"PlayerMoney\": 5}";
  EngineOptions options;
  options.dataDir = folder.string();
  auto engine = CreateGameEngine(options);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(folder / "preferences.json"));
  engine.reset();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace rf::test
