#include "app/verify/child_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

extern char** environ;

namespace rf {

ChildGame::ChildGame() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  _exe = error ? "ropefall" : path.string();
}

SceneRecord ChildGame::Play(int buildIndex, const std::string& inputPath, long frames) const {
  return Run({_exe, "--headless", "--scene-index", std::to_string(buildIndex), "--input", inputPath, "--frames",
              std::to_string(frames)},
             buildIndex);
}

SceneRecord ChildGame::PlayUntilOutcome(int buildIndex, const std::string& scenePath, const std::string& inputPath,
                                        long frames) const {
  std::vector<std::string> args = {_exe, "--headless", "--input", inputPath, "--frames", std::to_string(frames),
                                   "--stop-at-outcome"};
  // A scene file outside the build list plays under no build index.
  const bool file = !scenePath.empty();
  args.insert(args.end(), {file ? "--scene" : "--scene-index", file ? scenePath : std::to_string(buildIndex)});
  return Run(std::move(args), file ? kOutsideBuildList : buildIndex);
}

SceneRecord ChildGame::Run(std::vector<std::string> args, int buildIndex) const {
  const SceneRecord broken{buildIndex, "", SceneRecord::kCrashed, 0};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return broken;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, _exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  if (spawned != 0) return broken;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return broken;
  std::vector<SceneRecord> scenes;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (auto scene = ParseSceneLine(line)) scenes.push_back(*scene);
  }
  return FirstPlayOf(scenes, buildIndex);
}

}  // namespace rf
