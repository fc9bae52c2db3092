/*
 * Carries out the dump, set and delete commands on a save file. Dump decodes the bytes straight
 * into a DataSource, while Set and Delete go through Change, which loads a store, runs a callback
 * on it and writes the whole file anew. WithSection turns the type name from the command line into
 * a typed section, and from there overloads pick the right operation for the value type. Problems
 * are reported on err and come back as an exit status.
 */
#include "save_tool.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "base/file_system.h"
#include "persistence/plain_file_interface.h"
#include "persistence/savable_api.h"
#include "persistence/save_file_error.h"
#include "persistence/save_file_reader.h"
#include "persistence/save_file_writer.h"
#include "persistence/save_section.h"
#include "save_entry_text.h"

namespace rf {
namespace {

constexpr const char* kPrefix = "ropefall-save: ";

// The store's typed operations, by value type.
void SaveEntry(SavableAPI& s, uint16_t id, int32_t v) { s.SaveInt(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, uint32_t v) { s.SaveUInt(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, int64_t v) { s.SaveLong(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, uint64_t v) { s.SaveULong(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, float v) { s.SaveFloat(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, double v) { s.SaveDouble(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, const std::string& v) { s.SaveString(id, v); }
void SaveEntry(SavableAPI& s, uint16_t id, const Vector3& v) { s.SaveVector3(id, v); }

// The section is never read here; its value type only selects the overload, since an id alone does
// not tell which typed delete to call.
void DeleteEntry(SavableAPI& s, const SaveSection<int32_t>&, uint16_t id) { s.DeleteInt(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<uint32_t>&, uint16_t id) { s.DeleteUInt(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<int64_t>&, uint16_t id) { s.DeleteLong(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<uint64_t>&, uint16_t id) { s.DeleteULong(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<float>&, uint16_t id) { s.DeleteFloat(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<double>&, uint16_t id) { s.DeleteDouble(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<std::string>&, uint16_t id) { s.DeleteString(id); }
void DeleteEntry(SavableAPI& s, const SaveSection<Vector3>&, uint16_t id) { s.DeleteVector(id); }

// Compares against the sections' typeName, so a name not listed here falls through to the last
// line.
const char* ValueHint(const std::string& type) {
  if (type == "int") return "a whole number from -2147483648 to 2147483647";
  if (type == "uint") return "a whole number from 0 to 4294967295";
  if (type == "long") return "a whole number from -9223372036854775808 to 9223372036854775807";
  if (type == "ulong") return "a whole number from 0 to 18446744073709551615";
  if (type == "float" || type == "double") return "a number such as 1.5, -2e-3, inf or nan";
  if (type == "vector3") return "three numbers as x,y,z";
  return "any text";
}

// Runs visit on the section named type; false when there is none.
template <typename Visit>
bool WithSection(const std::string& type, Visit&& visit) {
  // The callback has no way to end the walk over the sections, so this flag makes it skip those
  // after the match. visit is compiled for every section, so its body must be valid for each value
  // type.
  bool found = false;
  ForEachSaveSection([&](const auto& section) {
    if (!found && type == section.typeName) {
      found = true;
      visit(section);
    }
  });
  return found;
}

bool ParseId(const std::string& text, uint16_t& id, std::ostream& err) {
  if (SaveEntryText::Parse(text, id)) return true;
  err << kPrefix << "ID must be a whole number from 0 to 65535, not '" << text << "'\n";
  return false;
}

// Returns the status as well, so a command can report the error and return in one expression.
int UnknownType(const std::string& type, std::ostream& err) {
  err << kPrefix << "unknown TYPE '" << type << "'; use one of " << SaveTool::TypeNames() << "\n";
  return SaveTool::kUsage;
}

// Loads the file into a store, applies one change and writes the result. change
// returns false when it has reported why nothing should be written.
int Change(const std::string& path, bool mustExist, const std::function<bool(SavableAPI&)>& change, std::ostream& err) {
  try {
    // Delete needs an existing file; Set passes false, so that it can start a new one.
    if (mustExist && !FileSystem::Exists(path)) {
      err << kPrefix << "no save file at '" << path << "'\n";
      return SaveTool::kFailed;
    }
    auto files = std::make_shared<PlainFileInterface>();
    // Declared outside the block so that the data outlives the store and is written only after the
    // store has been destroyed.
    DataSource changed;
    {
      SavableAPI store({path}, files);
      // This program writes once, itself, after the change.
      store.Dispose();
      // Leaving here skips the write below, so a refused change does not rewrite the file.
      if (!change(store)) return SaveTool::kFailed;
      changed = store.DataSource();
    }  // the store's worker has ended here
    // Writes of this file that a kill or a crash cut short left their new files beside
    // it; the game clears its data folder of them the same way.
    const std::filesystem::path target(path);
    // A bare file name has no parent path, and "." then stands for the current folder.
    FileSystem::RemoveStaleTemporaries(target.has_parent_path() ? target.parent_path().string() : ".",
                                       target.filename().string());
    files->WriteBytes(path, SaveFileWriter::Write(changed));
    return SaveTool::kOk;
  } catch (const std::invalid_argument& e) {
    // invalid_argument derives from std::exception, so its handler must stay above the general
    // one, or these errors would return kFailed instead of kUsage.
    err << kPrefix << e.what() << "\n";
    return SaveTool::kUsage;
  } catch (const std::exception& e) {
    err << kPrefix << e.what() << "\n";
    return SaveTool::kFailed;
  }
}

}  // namespace

// The names come from the sections themselves, so a section added to the walk also appears in the
// help and in the unknown TYPE message.
std::string SaveTool::TypeNames() {
  std::string names;
  ForEachSaveSection([&](const auto& section) {
    if (!names.empty()) names += ", ";
    names += section.typeName;
  });
  return names;
}

int SaveTool::Dump(const std::string& path, std::ostream& out, std::ostream& err) {
  try {
    const auto bytes = FileSystem::ReadAll(path);
    if (!bytes) {
      err << kPrefix << "no save file at '" << path << "'\n";
      return kFailed;
    }
    DataSource record;
    try {
      SaveFileReader::Read(*bytes, record);
    } catch (const SaveFileError& e) {
      // The reader is given bytes and no path, so the path is supplied here, where both it and the
      // error are known.
      throw e.InFile(path);
    }
    ForEachSaveSection([&](const auto& section) {
      // A section holds pointers to members of DataSource, and .* applies them to this record. ids
      // and values run in parallel, and both must hold at least count elements.
      const auto& ids = record.*section.ids;
      const auto& values = record.*section.values;
      for (size_t i = 0; i < record.*section.count; ++i) {
        out << section.typeName << ' ' << ids[i] << ' ' << SaveEntryText::Format(values[i]) << '\n';
      }
    });
    return kOk;
  } catch (const std::exception& e) {
    err << kPrefix << e.what() << "\n";
    return kFailed;
  }
}

int SaveTool::Set(const std::string& path, const std::string& type, const std::string& idText,
                  const std::string& valueText, std::ostream& out, std::ostream& err) {
  uint16_t id = 0;
  // The visitor returns nothing, so its outcome travels through status. Starting at kUsage makes
  // the early returns for a bad ID or VALUE usage errors, before the file is touched.
  int status = kUsage;
  const bool known = WithSection(type, [&](const auto& section) {
    using T = typename std::remove_reference_t<decltype(DataSource{}.*section.values)>::value_type;
    // T is the element type of the section's values; it selects the Parse, SaveEntry and Format
    // overloads.
    T value{};
    if (!ParseId(idText, id, err)) return;
    if (!SaveEntryText::Parse(valueText, value)) {
      err << kPrefix << "VALUE for " << type << " must be " << ValueHint(type) << ", not '" << valueText << "'\n";
      return;
    }
    status = Change(
        path, false,
        [&](SavableAPI& store) {
          SaveEntry(store, id, value);
          return true;
        },
        err);
    // Echoes the parsed value, not the typed text: a float given as 1.50 is shown as 1.5.
    if (status == kOk) out << type << ' ' << id << ' ' << SaveEntryText::Format(value) << '\n';
  });
  // When no section matched, the visitor never ran and status means nothing.
  return known ? status : UnknownType(type, err);
}

int SaveTool::Delete(const std::string& path, const std::string& type, const std::string& idText, std::ostream& out,
                     std::ostream& err) {
  uint16_t id = 0;
  int status = kUsage;
  const bool known = WithSection(type, [&](const auto& section) {
    if (!ParseId(idText, id, err)) return;
    status = Change(
        path, true,
        [&](SavableAPI& store) {
          const DataSource record = store.DataSource();
          const auto& ids = record.*section.ids;
          // Looked up first so that an absent id is reported; returning false then stops Change
          // before it writes.
          if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            err << kPrefix << "'" << path << "' holds no " << type << " with id " << id << "\n";
            return false;
          }
          DeleteEntry(store, section, id);
          return true;
        },
        err);
    if (status == kOk) out << "deleted " << type << ' ' << id << '\n';
  });
  return known ? status : UnknownType(type, err);
}

}  // namespace rf
