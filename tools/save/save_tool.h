#pragma once
// The commands of ropefall-save: look inside a save file and change one entry of it.
// Each returns the program's exit status and leaves the file untouched on failure.
#include <ostream>
#include <string>

namespace rf {

class SaveTool {
 public:
  static constexpr int kOk = 0;
  static constexpr int kFailed = 1;  // the file could not be read, changed or written
  static constexpr int kUsage = 2;   // the command line is wrong

  // Every entry, section by section in storage order: "TYPE ID VALUE" a line.
  static int Dump(const std::string& path, std::ostream& out, std::ostream& err);
  // Stores VALUE under ID in TYPE's section; a missing file is created.
  static int Set(const std::string& path, const std::string& type, const std::string& id, const std::string& value,
                 std::ostream& out, std::ostream& err);
  // Removes TYPE's entry with ID; an absent entry is an error.
  static int Delete(const std::string& path, const std::string& type, const std::string& id, std::ostream& out,
                    std::ostream& err);

  // "int, uint, ..." in section order.
  static std::string TypeNames();
};

}  // namespace rf
