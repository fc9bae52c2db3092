#pragma once
// A typed key-value store: values of eight types under 16-bit ids, each type with its
// own id space, held in memory and mirrored into one file by a background worker.
// The typed operations belong to one thread (the one that made the store).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/math_types.h"
#include "persistence/data_source.h"
#include "persistence/i_file_interface.h"
#include "persistence/i_savable_container.h"
#include "persistence/savable_context.h"
#include "persistence/savable_thread.h"
#include "persistence/save_section.h"

namespace rf {

class SavableAPI : public ISavableContainer {
 public:
  // Loads the file (a missing one gives the empty store) and starts auto-save. Load
  // errors leave construction: SaveFileError for a damaged file, or the file
  // interface's own error.
  SavableAPI(SavableContext context, std::shared_ptr<IFileInterface> file);
  SavableAPI(const SavableAPI&) = delete;
  SavableAPI& operator=(const SavableAPI&) = delete;
  // Ends the worker without a final write.
  ~SavableAPI() override;

  // Stops auto-save (no final write); the values stay usable in memory.
  void Dispose();
  // Turns auto-save back on after Dispose.
  void StartAutoSave();

  uint64_t SavedTimes() const override { return _savedTimes; }
  rf::DataSource DataSource() const override;
  // The store's own array of text ids in storage order.
  const std::vector<uint16_t>& GetAllIdsOfString() const { return _data.StringIds; }

  // Every Save and Delete counts as one change, even one that changes nothing. A Get
  // that misses records its default under the id, without counting a change. Saving a
  // new id into a type that already holds 65,535 entries throws std::length_error;
  // a text that is not valid UTF-8 throws std::invalid_argument. Neither changes the
  // store.
  void SaveInt(uint16_t id, int32_t value);
  void DeleteInt(uint16_t id);
  int32_t GetInt(uint16_t id, int32_t defaultValue);

  void SaveUInt(uint16_t id, uint32_t value);
  void DeleteUInt(uint16_t id);
  uint32_t GetUInt(uint16_t id, uint32_t defaultValue);

  void SaveLong(uint16_t id, int64_t value);
  void DeleteLong(uint16_t id);
  int64_t GetLong(uint16_t id, int64_t defaultValue);

  void SaveULong(uint16_t id, uint64_t value);
  void DeleteULong(uint16_t id);
  uint64_t GetULong(uint16_t id, uint64_t defaultValue);

  void SaveFloat(uint16_t id, float value);
  void DeleteFloat(uint16_t id);
  // The stored 32-bit value, widened.
  double GetFloat(uint16_t id, float defaultValue);

  void SaveDouble(uint16_t id, double value);
  void DeleteDouble(uint16_t id);
  double GetDouble(uint16_t id, double defaultValue);

  void SaveString(uint16_t id, const std::string& value);
  void DeleteString(uint16_t id);
  std::string GetString(uint16_t id, const std::string& defaultValue);

  void SaveVector3(uint16_t id, const Vector3& value);
  void DeleteVector(uint16_t id);
  // (0, 0, 0) on a miss.
  Vector3 GetVector(uint16_t id);

 private:
  template <typename T>
  void Save(const SaveSection<T>& section, uint16_t id, const T& value);
  template <typename T>
  void Delete(const SaveSection<T>& section, uint16_t id);
  template <typename T>
  T Get(const SaveSection<T>& section, uint16_t id, const T& defaultValue);

  // Held by every operation on the record and by the worker while it takes its
  // snapshot, so each file holds the record as it was at one instant.
  mutable std::mutex _mutex;
  std::atomic<uint64_t> _savedTimes{0};
  rf::DataSource _data;
  std::unique_ptr<SavableThread> _savable;  // last: its worker reads the fields above
};

}  // namespace rf
