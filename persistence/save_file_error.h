#pragma once
// A save file that cannot be loaded: where it broke (byte offset, section) and how.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace rf {

class SaveFileError : public std::runtime_error {
 public:
  enum class Kind {
    EndOfData,  // a value promises more bytes than the file has
    Format,     // a value's encoding is invalid
  };

  SaveFileError(Kind kind, size_t offset, std::string detail);

  Kind GetKind() const { return _kind; }
  // Offset in the file of the value that broke.
  size_t Offset() const { return _offset; }
  // 1 to 8, or 0 when not known.
  int Section() const { return _section; }
  const std::string& Path() const { return _path; }
  const std::string& Detail() const { return _detail; }

  // The same error, placed in a section or a file, for a fuller message.
  SaveFileError InSection(int number, const std::string& description) const;
  SaveFileError InFile(const std::string& path) const;

 private:
  SaveFileError(Kind kind, size_t offset, std::string detail, int section, std::string sectionDescription,
                std::string path);
  static std::string Message(Kind kind, size_t offset, const std::string& detail, int section,
                             const std::string& sectionDescription, const std::string& path);

  Kind _kind;
  size_t _offset;
  std::string _detail;
  int _section = 0;
  std::string _sectionDescription;
  std::string _path;
};

}  // namespace rf
