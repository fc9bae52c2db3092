#pragma once
// An in-memory file interface for store tests: counts writes, can fail the next ones,
// and can hold a write half-way so a test can act while the worker is inside it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/i_file_interface.h"

namespace rf::test {

class MemoryFile : public IFileInterface {
 public:
  explicit MemoryFile(std::vector<uint8_t> content = {}) : _content(std::move(content)) {}

  void WriteBytes(const std::string& filePath, const std::vector<uint8_t>& bytes) override {
    std::unique_lock lock(_mutex);
    ++_started;
    _changed.notify_all();
    _changed.wait(lock, [&] { return !_held; });
    if (_failuresLeft > 0) {
      --_failuresLeft;
      ++_failed;
      _changed.notify_all();
      throw std::runtime_error("no space left on the test disk");
    }
    _content = bytes;
    _history.push_back(bytes);
    _lastPath = filePath;
    ++_writes;
    _changed.notify_all();
  }

  std::vector<uint8_t> ReadBytes(const std::string& filePath) override {
    std::lock_guard lock(_mutex);
    _lastPath = filePath;
    return _content;
  }

  int Writes() const {
    std::lock_guard lock(_mutex);
    return _writes;
  }
  int Failed() const {
    std::lock_guard lock(_mutex);
    return _failed;
  }
  std::vector<uint8_t> Content() const {
    std::lock_guard lock(_mutex);
    return _content;
  }
  // Every successful write's bytes, oldest first.
  std::vector<std::vector<uint8_t>> History() const {
    std::lock_guard lock(_mutex);
    return _history;
  }
  std::string LastPath() const {
    std::lock_guard lock(_mutex);
    return _lastPath;
  }

  void FailNext(int count) {
    std::lock_guard lock(_mutex);
    _failuresLeft = count;
  }
  void Hold() {
    std::lock_guard lock(_mutex);
    _held = true;
  }
  void Release() {
    std::lock_guard lock(_mutex);
    _held = false;
    _changed.notify_all();
  }

  // Each waits until the count reaches n; false on time-out.
  bool WaitForWrites(int n) {
    return WaitFor([&] { return _writes >= n; });
  }
  bool WaitForStarted(int n) {
    return WaitFor([&] { return _started >= n; });
  }
  bool WaitForFailed(int n) {
    return WaitFor([&] { return _failed >= n; });
  }

 private:
  template <typename P>
  bool WaitFor(P done) {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, std::chrono::seconds(5), done);
  }

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<uint8_t> _content;
  std::vector<std::vector<uint8_t>> _history;
  std::string _lastPath;
  int _writes = 0;
  int _started = 0;
  int _failed = 0;
  int _failuresLeft = 0;
  bool _held = false;
};

}  // namespace rf::test
