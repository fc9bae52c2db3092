/*
 * Starts the program at `exe` as a child joined by a socket pair, then sends it request lines and
 * reads reply lines. A null _socket marks a child that cannot be asked, whether it failed to start
 * or broke off later.
 */
#include "app/verify/served_child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/verify/run_server.h"

extern char** environ;

namespace rf {

ServedChild::ServedChild(const std::string& exe) {
  int ends[2];
  // Close-on-exec, so that no other child inherits this pair and keeps it open.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  std::vector<std::string> args = {exe, kServeFlag};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A descriptor copied by dup2 does not carry the close-on-exec flag, so the copy stays open in
  // the child.
  posix_spawn_file_actions_adddup2(&actions, ends[1], RunServer::kSocketFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&_pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If this end stayed open here, a read would not see end of file when the child dies.
  close(ends[1]);
  if (spawned != 0) {
    _pid = 0;
    close(ends[0]);
    return;
  }
  _socket = std::make_unique<LineSocket>(ends[0]);
}

ServedChild::~ServedChild() {
  // Must come before waitpid: the child ends when its socket closes, so waiting first would hang.
  _socket.reset();
  if (_pid > 0) {
    int status = 0;
    waitpid(_pid, &status, 0);
  }
}

std::optional<std::string> ServedChild::Ask(const std::string& request) {
  std::string reply;
  if (!_socket || !_socket->WriteLine(request) || !_socket->ReadLine(reply)) {
    _socket.reset();
    return std::nullopt;
  }
  return reply;
}

}  // namespace rf
