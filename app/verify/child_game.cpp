#include "app/verify/child_game.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include <nlohmann/json.hpp>

namespace rf {

ChildGame::ChildGame(std::string program) : _exe(std::move(program)) {
  if (!_exe.empty()) return;
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  _exe = error ? "ropefall" : path.string();
}

unsigned ChildGame::Workers() const {
#ifdef __linux__
  // The cores this process may run on (taskset, a container's share), not all the machine's:
  // more children than cores only take turns.
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

std::unique_ptr<ServedChild> ChildGame::Take() const {
  {
    std::lock_guard lock(_mutex);
    if (!_idle.empty()) {
      auto child = std::move(_idle.back());
      _idle.pop_back();
      return child;
    }
  }
  return std::make_unique<ServedChild>(_exe);
}

void ChildGame::Keep(std::unique_ptr<ServedChild> child) const {
  std::lock_guard lock(_mutex);
  _idle.push_back(std::move(child));
}

SceneRecord ChildGame::Run(int buildIndex, const std::string& scenePath, const std::string& inputPath, long frames,
                           bool stopAtOutcome) const {
  // A scene file outside the build list plays under no build index.
  const bool file = !scenePath.empty();
  const int index = file ? kOutsideBuildList : buildIndex;
  SceneRecord record{index, "", SceneRecord::kCrashed, 0};
  const nlohmann::json request = {
      {"index", file ? 0 : buildIndex},
      {"scene", file ? std::filesystem::absolute(scenePath).lexically_normal().string() : ""},
      {"input", inputPath},
      {"frames", frames},
      {"stop", stopAtOutcome}};
  auto child = Take();
  const auto reply = child->Ask(request.dump());
  // A child that died is dropped; the next run starts another.
  if (!reply) return record;
  Keep(std::move(child));
  try {
    const auto answer = nlohmann::json::parse(*reply);
    record.outcome = answer.at("outcome").get<std::string>();
    record.stars = answer.at("stars").get<int>();
    record.path = answer.value("path", std::string());
  } catch (const nlohmann::json::exception&) {
    record.outcome = SceneRecord::kCrashed;
  }
  return record;
}

}  // namespace rf
