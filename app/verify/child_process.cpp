/*
 * Spawns a program with both output streams piped back, gathers them until each closes, then reaps
 * the child and reports how it ended. Run blocks its caller while Stop comes from another thread;
 * the two meet only in _pid and _stopped, under _mutex. The stop flag is never cleared, so a
 * stopped object starts nothing more.
 */
#include "app/verify/child_process.h"

#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rf {

ChildProcess::ChildProcess(std::string program) : _exe(std::move(program)) {
  if (!_exe.empty()) return;
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  _exe = error ? "ropefall" : path.string();
}

ChildResult ChildProcess::Run(const std::vector<std::string>& args) {
  ChildResult result;
  {
    std::lock_guard lock(_mutex);
    if (_stopped) return result;
  }
  std::vector<std::string> all = {_exe};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, which must therefore be complete by now and
  // outlive the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0) return result;
  if (pipe(err) != 0) {
    close(out[0]);
    close(out[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, _exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // A read reports the end only when no writer is left, so the parent's own write ends must go or
  // the loop below would never finish.
  close(out[1]);
  close(err[1]);
  if (spawned == 0) {
    std::lock_guard lock(_mutex);
    _pid = pid;
    // A Stop between the spawn and here found no child to end.
    if (_stopped) kill(pid, SIGKILL);
  }
  // Both pipes are read together, so a child that fills one never waits on the other.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&result.out, &result.err};
  char buffer[4096];
  for (int open = 2; open > 0;) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips a negative descriptor, so the other pipe is still read to its end.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  if (spawned != 0) return result;
  bool stopped = false;
  {
    std::lock_guard lock(_mutex);
    // Cleared before waitpid: once the child is reaped its id may pass to another process, which a
    // late Stop would then kill.
    _pid = 0;
    stopped = _stopped;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.exited = WIFEXITED(status) && !stopped;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

void ChildProcess::Stop() {
  std::lock_guard lock(_mutex);
  _stopped = true;
  // Only the child this object started, by its id, and only before it is reaped.
  if (_pid > 0) kill(_pid, SIGKILL);
}

}  // namespace rf
