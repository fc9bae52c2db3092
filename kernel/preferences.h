#pragma once
// 32-bit integers by key, written to one small file at every change. The file is
// replaced whole, so a crash never leaves a torn one; a damaged file is logged and read
// as empty (and left in place until the next change replaces it); a symbolic link or
// anything but a regular file in its place is refused unread the same way, and never
// copied aside. The write happens on a
// thread of its own (a flush to disk can take tens of milliseconds, a frame's whole
// budget); reads answer from memory at once, and the store waits for its last write
// when it goes.
#include <cstdint>
#include <map>
#include <string>

#include "base/write_behind.h"

namespace rf {

class Preferences {
 public:
  explicit Preferences(std::string path);

  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  void SetInt(const std::string& key, int32_t value);
  bool HasKey(const std::string& key) const { return _values.count(key) > 0; }
  void DeleteKey(const std::string& key);
  const std::string& Path() const { return _path; }
  // Returns once the latest change is on disk (or its failure is logged).
  void Flush() { _writer.Flush(); }

  // $XDG_DATA_HOME/ropefall, else ~/.local/share/ropefall, else ./ropefall-data.
  static std::string DefaultDataDir();

 private:
  void Load();
  void Save();

  std::string _path;
  std::map<std::string, int32_t> _values;
  WriteBehind _writer;
};

}  // namespace rf
