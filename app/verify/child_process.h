#pragma once
// One run of this program as a child process whose output is read whole, and which its
// starter may stop at any time: the solver behind the editor runs searches that way, so
// an edit can drop a search that no longer matters.
#include <atomic>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace rf {

struct ChildResult {
  bool exited = false;  // ended by itself (not stopped, not crashed)
  int status = -1;      // its exit status when it exited
  std::string out, err;
};

class ChildProcess {
 public:
  // This program (found through /proc/self/exe) when `program` is empty.
  explicit ChildProcess(std::string program = "");
  // Runs the program with these arguments (the program's name not among them) until it
  // ends or Stop is called from another thread.
  ChildResult Run(const std::vector<std::string>& args);
  // Ends the run in progress, if any; later runs start and end at once.
  void Stop();

 private:
  std::string _exe;
  std::mutex _mutex;  // a stop never signals a child already reaped
  pid_t _pid = 0;
  bool _stopped = false;
};

}  // namespace rf
