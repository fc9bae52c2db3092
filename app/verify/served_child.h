#pragma once
// One run server (RunServer) as a child process of this program: started once, it plays
// the runs asked of it one after another. Not thread-safe: one caller at a time.
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

#include "app/verify/line_socket.h"

namespace rf {

class ServedChild {
 public:
  static constexpr const char* kServeFlag = "--serve-runs";

  explicit ServedChild(const std::string& exe);
  // Closes the socket, on which the child ends, and waits for it.
  ~ServedChild();
  ServedChild(const ServedChild&) = delete;
  ServedChild& operator=(const ServedChild&) = delete;

  // The reply to one request line; none when the child did not start or has died.
  std::optional<std::string> Ask(const std::string& request);

 private:
  pid_t _pid = 0;
  std::unique_ptr<LineSocket> _socket;
};

}  // namespace rf
