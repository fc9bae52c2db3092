#pragma once
// Writes files on a thread of its own, so a caller in the middle of a frame never waits
// for the disk. Each path keeps only its newest content; every write goes through
// FileSystem::WriteAtomic, so a crash leaves the old content or the new one, never a torn
// file. The folder is made when missing. Builds without threads (the browser) write at
// once, on the caller's thread.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/file_system.h"

namespace rf {

class WriteBehind {
 public:
  // Told, on the writing thread, why a path could not be written.
  using Failed = std::function<void(const FileSystemError&)>;

  explicit WriteBehind(Failed failed);
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;
  // Writes what is still waiting, then ends the thread.
  ~WriteBehind();

  // Replaces whatever content for the path still waits to be written.
  void Write(const std::string& path, std::vector<uint8_t> bytes);
  // Returns once everything handed in so far is on disk (or has failed).
  void Flush();

 private:
  struct Pending {
    std::string path;
    std::vector<uint8_t> bytes;
  };
  void WriteNow(const Pending& pending) const;
  void Run();

  Failed _failed;
  std::mutex _mutex;
  std::condition_variable _wake, _done;
  std::vector<Pending> _pending, _writing;
  bool _busy = false, _stopping = false;
  std::thread _thread;  // started at the first write
};

}  // namespace rf
