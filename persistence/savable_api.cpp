/*
 * Keeps eight typed sections in one record and lets a background worker copy it to a file. Apart
 * from GetString, the typed methods hand their section to Save, Delete or Get, which take the
 * lock, resolve the section's member pointers against the record and leave the work to
 * SavableAPIUtils. Save and Delete also raise the change counter, which the worker polls through
 * ISavableContainer before it asks for a snapshot. Text must pass a UTF-8 check before it enters
 * the record.
 */
#include "persistence/savable_api.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "persistence/savable_api_utils.h"
#include "persistence/utf8.h"

namespace rf {
namespace {

void RequireUtf8(uint16_t id, const std::string& text) {
  if (!Utf8::IsValid(text)) {
    throw std::invalid_argument("the text for id " + std::to_string(id) + " is not valid UTF-8");
  }
}

}  // namespace

SavableAPI::SavableAPI(SavableContext context, std::shared_ptr<IFileInterface> file) {
  _savable = std::make_unique<SavableThread>(std::move(context), std::move(file), *this);
  _data = {};
  _savable->ReadFile(_data);  // before the worker exists, so no guard is needed
  // Loading leaves the counter at 0, so the worker writes nothing until the first Save or Delete.
  _savable->StartAutoSave();
}

// The worker calls back into this object for the counter and the snapshot, so it has to end while
// the mutex and the record still exist.
SavableAPI::~SavableAPI() { _savable.reset(); }

void SavableAPI::Dispose() { _savable->Dispose(); }

void SavableAPI::StartAutoSave() { _savable->StartAutoSave(); }

// The copy is finished before the lock is released, so the worker can write it out while the typed
// methods go on changing the record.
rf::DataSource SavableAPI::DataSource() const {
  std::lock_guard lock(_mutex);
  return _data;
}

template <typename T>
void SavableAPI::Save(const SaveSection<T>& section, uint16_t id, const T& value) {
  std::lock_guard lock(_mutex);
  SavableAPIUtils::Update(_data.*section.count, _data.*section.ids, _data.*section.values, id, value);
  // Reached only if Update did not throw, so a refused entry is not counted.
  ++_savedTimes;
}

template <typename T>
void SavableAPI::Delete(const SaveSection<T>& section, uint16_t id) {
  std::lock_guard lock(_mutex);
  SavableAPIUtils::Delete(_data.*section.ids, _data.*section.values, _data.*section.count, id);
  ++_savedTimes;
}

// A miss changes the record but not the counter, so the default stays in memory until some other
// change, or a retry after a failed write, brings the next write.
template <typename T>
T SavableAPI::Get(const SaveSection<T>& section, uint16_t id, const T& defaultValue) {
  std::lock_guard lock(_mutex);
  return SavableAPIUtils::GetValue(_data.*section.count, _data.*section.ids, _data.*section.values, id, defaultValue);
}

void SavableAPI::SaveInt(uint16_t id, int32_t value) { Save(kIntSection, id, value); }
void SavableAPI::DeleteInt(uint16_t id) { Delete(kIntSection, id); }
int32_t SavableAPI::GetInt(uint16_t id, int32_t defaultValue) { return Get(kIntSection, id, defaultValue); }

void SavableAPI::SaveUInt(uint16_t id, uint32_t value) { Save(kUIntSection, id, value); }
void SavableAPI::DeleteUInt(uint16_t id) { Delete(kUIntSection, id); }
uint32_t SavableAPI::GetUInt(uint16_t id, uint32_t defaultValue) { return Get(kUIntSection, id, defaultValue); }

void SavableAPI::SaveLong(uint16_t id, int64_t value) { Save(kLongSection, id, value); }
void SavableAPI::DeleteLong(uint16_t id) { Delete(kLongSection, id); }
int64_t SavableAPI::GetLong(uint16_t id, int64_t defaultValue) { return Get(kLongSection, id, defaultValue); }

void SavableAPI::SaveULong(uint16_t id, uint64_t value) { Save(kULongSection, id, value); }
void SavableAPI::DeleteULong(uint16_t id) { Delete(kULongSection, id); }
uint64_t SavableAPI::GetULong(uint16_t id, uint64_t defaultValue) { return Get(kULongSection, id, defaultValue); }

void SavableAPI::SaveFloat(uint16_t id, float value) { Save(kFloatSection, id, value); }
void SavableAPI::DeleteFloat(uint16_t id) { Delete(kFloatSection, id); }
double SavableAPI::GetFloat(uint16_t id, float defaultValue) {
  // Widening keeps the 32-bit rounding: a stored 0.1f comes back as about 0.10000000149.
  return static_cast<double>(Get(kFloatSection, id, defaultValue));
}

void SavableAPI::SaveDouble(uint16_t id, double value) { Save(kDoubleSection, id, value); }
void SavableAPI::DeleteDouble(uint16_t id) { Delete(kDoubleSection, id); }
double SavableAPI::GetDouble(uint16_t id, double defaultValue) { return Get(kDoubleSection, id, defaultValue); }

void SavableAPI::SaveString(uint16_t id, const std::string& value) {
  // An unencodable text would make every later write fail, so it never gets in.
  RequireUtf8(id, value);
  Save(kStringSection, id, value);
}
void SavableAPI::DeleteString(uint16_t id) { Delete(kStringSection, id); }
std::string SavableAPI::GetString(uint16_t id, const std::string& defaultValue) {
  // Held across both the check and the lookup. Get is not called from here because it locks the
  // same mutex, which a std::mutex does not allow twice on one thread.
  std::lock_guard lock(_mutex);
  // Only a miss stores the default, so only then must it be encodable.
  const auto& ids = _data.*kStringSection.ids;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) RequireUtf8(id, defaultValue);
  return SavableAPIUtils::GetValue(_data.*kStringSection.count, _data.*kStringSection.ids, _data.*kStringSection.values,
                                   id, defaultValue);
}

void SavableAPI::SaveVector3(uint16_t id, const Vector3& value) { Save(kVector3Section, id, value); }
void SavableAPI::DeleteVector(uint16_t id) { Delete(kVector3Section, id); }
Vector3 SavableAPI::GetVector(uint16_t id) { return Get(kVector3Section, id, Vector3{}); }

}  // namespace rf
