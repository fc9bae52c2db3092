#pragma once
// Whole-file access for the engine and the framework: test, read, atomic replace.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace rf {

// A file could not be read or written; the message names the path and the cause.
class FileSystemError : public std::runtime_error {
 public:
  FileSystemError(const std::string& path, const std::string& what);
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

class FileSystem {
 public:
  // True when a regular file (or a link to one) exists at the path.
  static bool Exists(const std::string& path);

  // The file's whole content, or no value when nothing exists at the path. Anything
  // else that stops the read (a folder at the path, no permission, an I/O error)
  // throws FileSystemError.
  static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path);

  // ReadAll for a file of the player's data folder, which only the game writes: a
  // symbolic link there is never followed, and anything but a regular file is never
  // read (a pipe would block, a device never ends); both throw FileSystemError.
  static std::optional<std::vector<uint8_t>> ReadDataFile(const std::string& path);

  // Makes the bytes the file's whole content so that, whatever happens meanwhile (the
  // process dies, the disk fills), the path holds either the old content or the new
  // one, never a torn or empty file. On failure the old file is left as it was and
  // FileSystemError says why. The folder must exist.
  static void WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);

  // Adds the bytes at the end of the file (made when missing), whole or not at all: on a
  // failure part-way the file is cut back to its old length, and FileSystemError says why.
  // The file is one of the data folder's, so a symbolic link or anything but a regular
  // file at the path is refused as ReadDataFile refuses it.
  static void Append(const std::string& path, std::span<const uint8_t> bytes);

  // Removes the new files that interrupted WriteAtomic calls of processes no longer
  // running left in the folder (".NAME.tmp-PID-N"); returns how many. Given a file name,
  // only that file's (NAME is it). Nothing else is touched, and a failure to remove one
  // is skipped.
  static int RemoveStaleTemporaries(const std::string& folder, const std::string& fileName = "");

  // Creates the folder and any missing parents; an existing folder is fine.
  static void CreateDirectories(const std::string& path);

  // Told the path of every file that WriteAtomic or Append has just changed. A host whose
  // files live in memory until it copies them out (a browser's storage) installs one;
  // with none (the default) nothing is told.
  using WriteListener = std::function<void(const std::string& path)>;
  static void SetWriteListener(WriteListener listener);

 private:
  static WriteListener& Listener();
};

}  // namespace rf
