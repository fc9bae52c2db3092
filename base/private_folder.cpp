/*
 * The process id goes into the folder's name when the folder is made, and RemoveStale reads it
 * back from there to tell which process it belonged to. Nothing else records the owner, so the
 * constructor's pattern and RemoveStale's parsing must change together.
 */
#include "base/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/file_system.h"

namespace rf {

namespace fs = std::filesystem;

PrivateFolder::PrivateFolder(const std::string& prefix) {
  std::string pattern = (fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
  // mkdtemp fills in the X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data()))
    throw FileSystemError(pattern, "cannot make a private temporary folder " + pattern + ": " + std::strerror(errno));
  _path = name.data();
}

PrivateFolder::~PrivateFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

int PrivateFolder::RemoveStale(const std::string& prefix) {
  int removed = 0;
  std::error_code error;
  const std::string start = prefix + "-";
  for (fs::directory_iterator it(fs::temp_directory_path(), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(start)) continue;
    const std::string rest = name.substr(start.size());
    const auto dash = rest.find('-');
    // With prefix "a", the name "a-b-12-Xy" leaves "b-12-Xy"; "b" is no number, so a folder of
    // prefix "a-b" is kept.
    if (dash == std::string::npos || dash == 0 ||
        rest.substr(0, dash).find_first_not_of("0123456789") != std::string::npos)
      continue;
    struct stat info {};
    // lstat: a link named like ours is not followed, and is not ours.
    if (::lstat(it->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // Signal 0 only probes. ESRCH alone proves the process is gone; EPERM means it still runs.
    if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (fs::remove_all(it->path(), ignored) > 0) ++removed;
  }
  return removed;
}

}  // namespace rf
