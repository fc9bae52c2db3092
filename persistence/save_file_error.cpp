/*
 * Builds the exception for an unreadable save file, with a message put together from its parts at
 * construction. Because the text is fixed from then on, InSection and InFile leave the error as it
 * is and return a new one with the place filled in, so code that catches it can add what it knows
 * and throw the result.
 */
#include "persistence/save_file_error.h"

#include <utility>

namespace rf {

SaveFileError::SaveFileError(Kind kind, size_t offset, std::string detail)
    : SaveFileError(kind, offset, std::move(detail), 0, {}, {}) {}

// The base is initialised first, so Message reads the strings before the members below move them
// away.
SaveFileError::SaveFileError(Kind kind, size_t offset, std::string detail, int section, std::string sectionDescription,
                             std::string path)
    : std::runtime_error(Message(kind, offset, detail, section, sectionDescription, path)),
      _kind(kind),
      _offset(offset),
      _detail(std::move(detail)),
      _section(section),
      _sectionDescription(std::move(sectionDescription)),
      _path(std::move(path)) {}

SaveFileError SaveFileError::InSection(int number, const std::string& description) const {
  return SaveFileError(_kind, _offset, _detail, number, description, _path);
}

SaveFileError SaveFileError::InFile(const std::string& path) const {
  return SaveFileError(_kind, _offset, _detail, _section, _sectionDescription, path);
}

std::string SaveFileError::Message(Kind kind, size_t offset, const std::string& detail, int section,
                                   const std::string& sectionDescription, const std::string& path) {
  std::string text = path.empty() ? "save file" : "save file '" + path + "'";
  text += kind == Kind::EndOfData ? " is cut off" : " is malformed";
  text += " at byte " + std::to_string(offset);
  // Section 0 means none was given. EndOfData at byte 12 in section 3, described as ints and
  // without a path, reads "save file is cut off at byte 12 in section 3 (ints)", then the detail.
  if (section > 0) text += " in section " + std::to_string(section) + " (" + sectionDescription + ")";
  return text + ": " + detail;
}

}  // namespace rf
