#include "app/verify/run_server.h"

#include <nlohmann/json.hpp>

#include "app/verify/in_process_game.h"
#include "app/verify/line_socket.h"
#include "base/log.h"

namespace rf {

std::string RunServer::Reply(const std::string& request) {
  nlohmann::json reply = {{"outcome", SceneRecord::kCrashed}, {"stars", 0}};
  try {
    const auto job = nlohmann::json::parse(request);
    const SceneRecord played =
        InProcessGame().Run(job.value("index", 0), job.value("scene", std::string()), job.value("input", std::string()),
                            job.value("frames", 600L), job.value("stop", false));
    reply = {{"outcome", played.outcome}, {"stars", played.stars}, {"path", played.path}};
  } catch (const nlohmann::json::exception&) {
    // A request that cannot be read is a crashed run for the parent, as a failed child was.
  }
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
