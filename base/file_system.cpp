/*
 * Reads whole files, replaces or extends them, and clears up what interrupted replacements leave
 * behind, using POSIX calls. Data-folder reads and appends open through OpenDataFile, which checks
 * the kind of file before handing out a descriptor; both kinds of read then share ReadOpen. A
 * replacement is written to a new file beside the target and takes its name by a rename only once
 * its content is flushed and closed. The writers share one process-wide listener, called after a
 * successful change.
 */
#include "base/file_system.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rf {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  int Get() const { return _fd; }
  // Closes now and reports the error, since close can be the first to see a failed write.
  int Close() {
    int result = ::close(_fd);
    // Forgotten even when close failed, so that the destructor does not close the number again
    // after another open may have been given it.
    _fd = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int _fd;
};

// Returns 0 or the errno of the failed write. One write may take only part: if 6 of 10 bytes go
// first, the next call starts at offset 6 with 4 left.
int WriteFully(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

// A name beside the target that no other writer in this or another process picks.
std::string TemporaryName(const std::filesystem::path& target) {
  // The process id separates processes and the counter separates calls within one, across threads
  // too. For target saves/a.json, process 42 and count 0 the result is saves/.a.json.tmp-42-0, the
  // pattern RemoveStaleTemporaries parses.
  static std::atomic<uint64_t> counter{0};
  auto name = "." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
              std::to_string(counter.fetch_add(1));
  // Same folder as the target, because rename cannot move a file to another file system.
  return (target.parent_path() / name).string();
}

void SyncFolder(const std::filesystem::path& folder) {
  // Makes the rename itself durable. Some file systems refuse to sync a folder; the
  // new content is in place either way, so a refusal is not a failed write.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The whole content of an open file; kind checks are the caller's.
std::vector<uint8_t> ReadOpen(const Descriptor& file, const std::string& path, const struct stat& info) {
  std::vector<uint8_t> bytes;
  // The size only saves reallocations; the loop below stops at end of file, so a file that grows
  // meanwhile is still read to its end.
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t chunk[1 << 16];
  for (;;) {
    ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileSystemError(path, "cannot read '" + path + "': " + ErrnoText(errno));
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

// Asks about the open descriptor, not the path, so the answer is about the very file that ReadOpen
// then reads.
struct stat StatOpen(const Descriptor& file, const std::string& path) {
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) {
    throw FileSystemError(path, "cannot read '" + path + "': " + ErrnoText(errno));
  }
  if (S_ISDIR(info.st_mode)) {
    throw FileSystemError(path, "cannot read '" + path + "': it is a folder, not a file");
  }
  return info;
}

// Opens a file of the data folder without following a symbolic link, refusing what is
// not a regular file; -1 with errno ENOENT when nothing is there.
int OpenDataFile(const std::string& path, int flags, const char* doing) {
  // O_NONBLOCK: a pipe planted at the path must not hold the open.
  int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT) return -1;
    struct stat link {};
    // ELOOP also comes from too many links among the parent folders, so lstat confirms that the
    // last part itself is a link. It can overwrite errno, hence the copy above.
    if (error == ELOOP && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      throw FileSystemError(path, std::string("cannot ") + doing + " '" + path +
                                      "': it is a symbolic link, and a file of the data folder is never one");
    }
    throw FileSystemError(path, std::string("cannot open '") + path + "': " + ErrnoText(error));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileSystemError(path, std::string("cannot ") + doing + " '" + path + "': it is not a regular file");
  }
  // Back to blocking reads and writes, as for any file.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

FileSystemError::FileSystemError(const std::string& path, const std::string& what)
    : std::runtime_error(what), _path(path) {}

bool FileSystem::Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<uint8_t>> FileSystem::ReadAll(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    int error = errno;
    if (error == ENOENT) return std::nullopt;
    throw FileSystemError(path, "cannot open '" + path + "' for reading: " + ErrnoText(error));
  }
  return ReadOpen(file, path, StatOpen(file, path));
}

std::optional<std::vector<uint8_t>> FileSystem::ReadDataFile(const std::string& path) {
  Descriptor file(OpenDataFile(path, O_RDONLY, "read"));
  if (file.Get() < 0) return std::nullopt;
  return ReadOpen(file, path, StatOpen(file, path));
}

void FileSystem::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  const std::filesystem::path target(path);
  if (target.filename().empty()) {
    throw FileSystemError(path, "cannot write '" + path + "': the path names no file");
  }
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) {
    throw FileSystemError(path, "cannot write '" + path + "': it is a folder, not a file");
  }

  std::string temporary;
  int fd = -1;
  // O_EXCL refuses an existing name with EEXIST, and the next attempt gets a new count. Another
  // name would not cure other errors, so they end the loop at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    throw FileSystemError(path, "cannot write '" + path + "': cannot create a new file beside it: " + ErrnoText(errno));
  }
  Descriptor file(fd);

  // The error comes in as an argument, read before unlink can change errno. This always throws, so
  // no step after a failed one runs, and the descriptor closes itself if still open.
  auto fail = [&](const std::string& step, int error) {
    ::unlink(temporary.c_str());
    throw FileSystemError(path, "cannot write '" + path + "' (" + step + "): " + ErrnoText(error) +
                                    (replacing ? "; the old file is unchanged" : ""));
  };
  // Keep the old file's permissions; a new file gets the usual ones.
  if (replacing && ::fchmod(file.Get(), old.st_mode & 07777) != 0) fail("keeping its permissions", errno);
  if (int error = WriteFully(file.Get(), bytes)) fail("writing the new content", error);
  // Must come before the rename: otherwise a power cut could leave the target's name on content
  // that never reached the disk.
  if (::fsync(file.Get()) != 0) fail("flushing the new content to disk", errno);
  if (int error = file.Close()) fail("closing the new file", error);
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail("replacing the old file", errno);
  SyncFolder(target.parent_path());
  if (Listener()) Listener()(path);
}

void FileSystem::Append(const std::string& path, std::span<const uint8_t> bytes) {
  // Nothing to add: a missing file is not created and the listener is not told.
  if (bytes.empty()) return;
  int fd = OpenDataFile(path, O_WRONLY | O_APPEND | O_CREAT, "append to");
  if (fd < 0) throw FileSystemError(path, "cannot open " + path + ": " + std::strerror(ENOENT));
  struct stat info {};
  // An unknown length is kept as -1, which turns off the cut-back below.
  off_t before = ::fstat(fd, &info) == 0 ? info.st_size : -1;
  int error = 0;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // If 30 of 50 bytes reached a 100-byte file before the error, it is cut back to 100.
  if (error != 0 && done > 0 && before >= 0) {
    [[maybe_unused]] int ignored = ::ftruncate(fd, before);  // no torn tail
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) throw FileSystemError(path, "cannot write " + path + ": " + std::strerror(error));
  if (Listener()) Listener()(path);
}

int FileSystem::RemoveStaleTemporaries(const std::string& folder, const std::string& fileName) {
  const std::string only = fileName.empty() ? "" : "." + fileName + ".tmp-";
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened or read further ends the loop without a throw, and the count so
  // far is returned.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // ".NAME.tmp-PID-N", as TemporaryName makes them.
    const std::string name = it->path().filename().string();
    // The last mark counts, since NAME may itself contain .tmp- and the numbers stand at the end.
    const auto mark = name.rfind(".tmp-");
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark == 0) continue;
    if (!only.empty() && name.compare(0, only.size(), only) != 0) continue;
    const std::string rest = name.substr(mark + 5);
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) continue;
    if (rest.find_first_not_of("0123456789-") != std::string::npos) continue;
    const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
    // This process's own files may belong to a WriteAtomic still running on another thread.
    if (pid <= 0 || pid == ::getpid()) continue;
    // Signal 0 sends nothing and only asks whether the process exists; ESRCH is the one answer
    // that proves it gone.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to ask
    std::error_code ignored;
    if (it->is_regular_file(ignored) && std::filesystem::remove(it->path(), ignored)) ++removed;
  }
  return removed;
}

void FileSystem::CreateDirectories(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    throw FileSystemError(path, "cannot create the folder '" + path + "': " + error.message());
  }
}

FileSystem::WriteListener& FileSystem::Listener() {
  // Made on first use, so it is ready even for a write during static initialisation. No lock
  // guards it, so set it while no other thread writes.
  static WriteListener listener;
  return listener;
}

void FileSystem::SetWriteListener(WriteListener listener) { Listener() = std::move(listener); }

}  // namespace rf
