#pragma once
// Loads a store's record from its file once, and mirrors it back from a background
// worker that wakes every 100 ms and writes when the store has changed.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stop_token>

#include "base/worker_pool.h"
#include "persistence/data_source.h"
#include "persistence/i_file_interface.h"
#include "persistence/i_savable_container.h"
#include "persistence/savable_context.h"

namespace rf {

class SavableThread {
 public:
  static constexpr int kPassMilliseconds = 100;

  // The container must outlive this object.
  SavableThread(SavableContext context, std::shared_ptr<IFileInterface> file, ISavableContainer& container);
  SavableThread(const SavableThread&) = delete;
  SavableThread& operator=(const SavableThread&) = delete;
  // Ends the worker and waits for it; like Dispose, it makes no final write.
  ~SavableThread();

  // Starts the worker; a second start while it runs logs "Thread is already started".
  // A start after Dispose first waits for the old worker to end (at most the write it
  // is in), so that only one worker ever writes the file.
  void StartAutoSave();
  // The worker's loop: while auto-save is on, write after every change, then sleep one
  // pass. A failed write is retried on the next pass.
  void AutoSave(std::stop_token token);
  // Turns auto-save off; the worker ends after its current pass without a final write.
  void Dispose();

  // Fills the record from the file. Load errors throw: SaveFileError for a damaged
  // file (naming it), and the file interface's own errors.
  rf::DataSource& ReadFile(rf::DataSource& record);
  // Writes a snapshot of the container's record; throws on any failure, leaving the
  // file as it was. One write at a time, whichever thread calls.
  void WriteFile();

 private:
  std::shared_ptr<IFileInterface> _file;
  SavableContext _context;
  ISavableContainer& _container;
  uint64_t _currentSaveTime = 0;  // the worker's alone
  std::atomic<bool> _isAutoSave{false};
  std::mutex _writeMutex;
  WorkerPool _pool;  // last, so its worker ends before the fields it uses go
};

}  // namespace rf
