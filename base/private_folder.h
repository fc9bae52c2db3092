#pragma once
// A folder of this process's own under the system's temporary folder: made with mkdtemp
// (readable by its owner only, under a name nobody can take first) and removed with its
// content when the object goes. Runs that died leave theirs; RemoveStale clears those.
#include <string>

namespace rf {

class PrivateFolder {
 public:
  // <temporary folder>/<prefix>-<pid>-XXXXXX. Throws FileSystemError when it cannot be made.
  explicit PrivateFolder(const std::string& prefix);
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::string& Path() const { return _path; }
  std::string File(const std::string& name) const { return _path + "/" + name; }

  // Removes the folders with this prefix that belong to this user and to processes no
  // longer running; returns how many.
  static int RemoveStale(const std::string& prefix);

 private:
  std::string _path;
};

}  // namespace rf
