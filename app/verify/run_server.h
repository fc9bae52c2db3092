#pragma once
// The other end of ChildGame's runs: a child process of this program that plays one
// headless run after another as its parent asks, so that a measure of many runs pays
// for starting the program once per worker instead of once per run.
//
// Requests and replies are one JSON object a line on the socket kSocketFd:
//   {"index": N, "scene": PATH, "input": PATH, "frames": N, "stop": BOOL}
//   {"outcome": "win"|"loss"|"none"|"crash", "stars": K, "path": PATH}
// where the reply is the first play of build index N (or of the scene file when "scene"
// is not empty), as a child run's summary would give it. A run that cannot start or
// stops on a scene that cannot load replies "crash". The server ends when the parent
// closes its end.
#include <string>

namespace rf {

class RunServer {
 public:
  static constexpr int kSocketFd = 3;

  // Serves requests on `fd` until it closes; returns the process's exit status.
  static int Serve(int fd = kSocketFd);
  // One request line's reply line (without the newline).
  static std::string Reply(const std::string& request);
};

}  // namespace rf
