/*
 * Write queues content under the mutex; the thread in Run takes the whole queue as one batch and
 * writes it unlocked, so callers don't wait for the disk. _wake announces work or stopping, and
 * _done tells Flush that a batch has ended.
 */
#include "base/write_behind.h"

#include <algorithm>
#include <filesystem>

#include "base/internal_check.h"

namespace rf {

WriteBehind::WriteBehind(Failed failed) : _failed(std::move(failed)) {}

WriteBehind::~WriteBehind() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  if (_thread.joinable()) _thread.join();
}

void WriteBehind::WriteNow(const Pending& pending) const {
  try {
    auto folder = std::filesystem::path(pending.path).parent_path();
    if (!folder.empty()) FileSystem::CreateDirectories(folder.string());
    FileSystem::WriteAtomic(pending.path, pending.bytes);
  } catch (const FileSystemError& e) {
    // The mutex is not held here, so the callback may call Write; Flush on the writing thread
    // would wait forever, since _busy stays set.
    if (_failed) _failed(e);
  }
}

void WriteBehind::Write(const std::string& path, std::vector<uint8_t> bytes) {
#ifdef __EMSCRIPTEN__
  WriteNow({path, std::move(bytes)});
#else
  {
    std::lock_guard lock(_mutex);
    // A batch already being written is not searched; newer content for its path queues and lands
    // afterwards.
    auto same = std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.path == path; });
    if (same != _pending.end()) {
      same->bytes = std::move(bytes);
    } else {
      _pending.push_back({path, std::move(bytes)});
    }
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
  }
  _wake.notify_one();
#endif
}

void WriteBehind::Flush() {
  std::unique_lock lock(_mutex);
  // _pending empties at the swap, before anything is written, hence _busy.
  _done.wait(lock, [this] { return _pending.empty() && !_busy; });
}

void WriteBehind::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return !_pending.empty() || _stopping; });
    if (_pending.empty()) return;           // stopping, and nothing is left
    RF_ASSERT(_writing.empty() && !_busy);  // one batch at a time, and it was cleared
    _writing.swap(_pending);
    _busy = true;
    lock.unlock();
    for (const Pending& p : _writing) WriteNow(p);
    _writing.clear();
    lock.lock();
    _busy = false;
    _done.notify_all();
  }
}

}  // namespace rf
