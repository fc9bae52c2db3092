#include "app/verify/run_server.h"

#include <nlohmann/json.hpp>

#include "app/headless_runner.h"
#include "app/verify/line_socket.h"
#include "base/log.h"

namespace rf {

std::string RunServer::Reply(const std::string& request) {
  nlohmann::json reply = {{"outcome", SceneRecord::kCrashed}, {"stars", 0}};
  try {
    const auto job = nlohmann::json::parse(request);
    HeadlessOptions run;
    run.sceneIndex = job.value("index", 0);
    run.scenePath = job.value("scene", std::string());
    run.inputPath = job.value("input", std::string());
    run.frames = job.value("frames", 600L);
    run.stopAtOutcome = job.value("stop", false);
    // Nothing listens: reading the track would be most of a short run.
    run.music = false;
    const bool file = !run.scenePath.empty();
    // A scene file plays under no build index (ChildGame::kOutsideBuildList).
    const int index = file ? -1 : run.sceneIndex;
    const HeadlessResult result = RunHeadless(run);
    if (result.loadFailures.empty()) {
      const SceneRecord first = FirstPlayOf(result.scenes, index);
      reply = {{"outcome", first.outcome}, {"stars", first.stars}, {"path", first.path}};
    }
  } catch (const std::exception&) {
    // A request that cannot run is a crashed run for the parent, as a failed child was.
  }
  // The captured lines would grow with every run.
  Log::ClearCaptured();
  return reply.dump();
}

int RunServer::Serve(int fd) {
  Log::SetEcho(false);
  LineSocket socket(fd);
  for (std::string request; socket.ReadLine(request);) {
    if (!socket.WriteLine(Reply(request))) return 1;
  }
  return 0;
}

}  // namespace rf
