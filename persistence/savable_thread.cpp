/*
 * Reads the save file into a record and writes snapshots back from a worker loop. The loop
 * compares the container's change counter with the count it last wrote, so several changes within
 * one pass can share a single write. Either the auto-save flag or the stop token ends it.
 */
#include "persistence/savable_thread.h"

#include <utility>

#include "base/log.h"
#include "persistence/save_file_error.h"
#include "persistence/save_file_reader.h"
#include "persistence/save_file_writer.h"

namespace rf {

SavableThread::SavableThread(SavableContext context, std::shared_ptr<IFileInterface> file, ISavableContainer& container)
    : _file(std::move(file)), _context(std::move(context)), _container(container) {}

SavableThread::~SavableThread() {
  _isAutoSave = false;
  _pool.StopAll();
}

void SavableThread::StartAutoSave() {
  if (_isAutoSave) {
    Log::Warning("Thread is already started");
    return;
  }
  // The flag goes up only after this, so an old worker that is still ending finds it down.
  _pool.StopAll();
  _isAutoSave = true;
  _pool.Run([this](std::stop_token token) { AutoSave(token); });
}

void SavableThread::AutoSave(std::stop_token token) {
  while (_isAutoSave && !token.stop_requested()) {
    // Read before the snapshot is taken, so the file holds at least this many changes.
    const uint64_t seen = _container.SavedTimes();
    if (seen > _currentSaveTime) {
      try {
        WriteFile();
        // Not the counter's present value: if seen was 5 and a sixth change came during the write,
        // the next pass still finds 6 > 5 and writes.
        _currentSaveTime = seen;
      } catch (...) {
        // Write again on the next pass, changed or not.
        _currentSaveTime = 0;
      }
    }
    WorkerPool::SleepMilliseconds(kPassMilliseconds, token);
  }
}

void SavableThread::Dispose() { _isAutoSave = false; }

rf::DataSource& SavableThread::ReadFile(rf::DataSource& record) {
  const std::vector<uint8_t> bytes = _file->ReadBytes(_context.SourceFilePath);
  try {
    return SaveFileReader::Read(bytes, record);
  } catch (const SaveFileError& error) {
    throw error.InFile(_context.SourceFilePath);
  }
}

void SavableThread::WriteFile() {
  // The lock covers the snapshot too, or an older snapshot could be written over a newer one.
  std::lock_guard lock(_writeMutex);
  const rf::DataSource snapshot = _container.DataSource();
  const std::vector<uint8_t> bytes = SaveFileWriter::Write(snapshot);
  _file->WriteBytes(_context.SourceFilePath, bytes);
}

}  // namespace rf
