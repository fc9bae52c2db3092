// Whole-file reads and the atomic replace under failures: a full disk, a process
// killed mid-write, a missing folder.
#include "base/file_system.h"

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace rf {
namespace {

std::vector<uint8_t> Bytes(size_t n, uint8_t fill) { return std::vector<uint8_t>(n, fill); }

// Lowers the file size limit, so writes past it fail as on a full disk.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered, so the destructor may raise it again without special rights.
  // SIGXFSZ is ignored because its default action would kill the test; a write past the limit then
  // fails with an error instead. Both settings belong to the whole process, so keep the object's
  // scope small.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_old);
    _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = _old;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit goes back first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &_old);
    std::signal(SIGXFSZ, _oldHandler);
  }

 private:
  rlimit _old{};
  void (*_oldHandler)(int);
};

class FileSystemTest : public testing::Test {
 protected:
  test::TempFolder folder;
  // Declared after `folder`, whose path it needs: members are initialized in the order of their
  // declaration.
  std::string path = folder.File("slot.sav");
};

TEST_F(FileSystemTest, MissingFileReadsAsNoValue) {
  EXPECT_FALSE(FileSystem::Exists(path));
  EXPECT_FALSE(FileSystem::ReadAll(path).has_value());
  EXPECT_FALSE(FileSystem::ReadAll(folder.File("no/such/folder/x")).has_value());
}

TEST_F(FileSystemTest, FolderIsNotAFile) {
  EXPECT_FALSE(FileSystem::Exists(folder.Path().string()));
  EXPECT_THROW(FileSystem::ReadAll(folder.Path().string()), FileSystemError);
  // Makes a folder at the very path that the write below wants for its file.
  FileSystem::CreateDirectories(path);
  try {
    FileSystem::WriteAtomic(path, Bytes(3, 1));
    FAIL() << "expected FileSystemError";
  } catch (const FileSystemError& e) {
    EXPECT_EQ(e.Path(), path);
    EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos) << e.what();
  }
}

TEST_F(FileSystemTest, WriteCreatesThenReplacesTheWholeContent) {
  FileSystem::WriteAtomic(path, Bytes(1000, 7));
  EXPECT_TRUE(FileSystem::Exists(path));
  FileSystem::WriteAtomic(path, Bytes(10, 8));
  EXPECT_EQ(FileSystem::ReadAll(path), Bytes(10, 8));
  FileSystem::WriteAtomic(path, {});
  // An empty file reads as an empty vector, unlike a missing one, which reads as no value.
  EXPECT_EQ(FileSystem::ReadAll(path), std::vector<uint8_t>{});
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"slot.sav"}) << "no new file is left beside it";
}

TEST_F(FileSystemTest, ReplacingKeepsThePermissions) {
  FileSystem::WriteAtomic(path, Bytes(4, 1));
  // A new file put in the old one's place comes with a mode of its own, so the write has to carry
  // 0600 over.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  FileSystem::WriteAtomic(path, Bytes(4, 2));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FileSystemTest, FullDiskLeavesTheOldFileWhole) {
  FileSystem::WriteAtomic(path, Bytes(300, 1));
  {
    // The old 300 bytes fit under the limit, the new 5000 do not, so the write breaks off partway.
    FileSizeLimit limit(1000);
    try {
      FileSystem::WriteAtomic(path, Bytes(5000, 2));
      FAIL() << "expected FileSystemError";
    } catch (const FileSystemError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(path), std::string::npos) << message;
      EXPECT_NE(message.find("the old file is unchanged"), std::string::npos) << message;
    }
  }
  EXPECT_EQ(FileSystem::ReadAll(path), Bytes(300, 1));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"slot.sav"});
}

TEST_F(FileSystemTest, AppendAddsWholeOrCutsBackOnAFullDisk) {
  FileSystem::Append(path, Bytes(3, 1));
  FileSystem::Append(path, Bytes(2, 2));
  std::vector<uint8_t> expected = {1, 1, 1, 2, 2};
  EXPECT_EQ(FileSystem::ReadAll(path), expected);
  {
    FileSizeLimit limit(1000);
    // Five bytes are there already, so up to 995 more can land before the limit stops the append.
    // They have to be cut off again.
    EXPECT_THROW(FileSystem::Append(path, Bytes(5000, 3)), FileSystemError);
  }
  EXPECT_EQ(FileSystem::ReadAll(path), expected) << "no torn tail after a failed append";
}

// A host that copies files out of memory (a browser's storage) hears of each change once,
// after it took effect, and never of a write that failed.
TEST_F(FileSystemTest, WriteListenerHearsOfEveryChangeThatTookEffect) {
  std::vector<std::string> told;
  FileSystem::SetWriteListener([&](const std::string& p) {
    told.push_back(p);
    EXPECT_TRUE(FileSystem::Exists(p)) << "told before the file was in place";
  });
  FileSystem::WriteAtomic(path, Bytes(3, 1));
  FileSystem::Append(path, Bytes(2, 2));
  FileSystem::Append(path, {});  // nothing to add, nothing changed
  {
    FileSizeLimit limit(1000);
    EXPECT_THROW(FileSystem::WriteAtomic(path, Bytes(5000, 2)), FileSystemError);
    EXPECT_THROW(FileSystem::Append(path, Bytes(5000, 3)), FileSystemError);
  }
  EXPECT_THROW(FileSystem::WriteAtomic(folder.File("missing/slot.sav"), Bytes(1, 1)), FileSystemError);
  // The listener holds a reference to the local `told` and is set for all of FileSystem, so it
  // must be cleared before the test returns.
  FileSystem::SetWriteListener(nullptr);
  FileSystem::WriteAtomic(path, Bytes(1, 1));
  // The first write and the first append. The empty append, the three failed calls and the write
  // after the listener was cleared add nothing.
  EXPECT_EQ(told, (std::vector<std::string>{path, path}));
}

// Forks a process that dies inside WriteAtomic of a large file at `path` (the file-size
// limit with its default action) and returns its wait status; `pid` gets its process id.
int KillMidWrite(const std::string& path, pid_t* pid = nullptr) {
  const pid_t child = fork();
  if (pid) *pid = child;
  if (child == 0) {
    // The opposite of FileSizeLimit: with the default action, the write that passes 4096 bytes
    // ends the child at once, with no chance to tidy up after itself. The parent's own limit is
    // untouched.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limited{};
    getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    FileSystem::WriteAtomic(path, Bytes(1 << 20, 2));
    // Reached only if the write went through; the normal exit then shows in the status. _exit
    // keeps the child from running the remaining tests and the parent's cleanup.
    _exit(0);
  }
  int status = 0;
  // -1 means that the fork or the wait failed, so callers check for it before they read the
  // status.
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

TEST_F(FileSystemTest, ProcessKilledMidWriteLeavesTheOldFileWhole) {
  FileSystem::WriteAtomic(path, Bytes(300, 1));
  const int status = KillMidWrite(path);
  ASSERT_NE(status, -1);
  // Without this the test could pass on a child that never got as far as dying.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child should have died mid-write";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(FileSystem::ReadAll(path), Bytes(300, 1));
}

TEST_F(FileSystemTest, TheNewFilesOfInterruptedWritesOfEndedProcessesAreRemoved) {
  FileSystem::WriteAtomic(path, Bytes(300, 1));
  pid_t child = 0;
  // The child has been waited for, so its process id belongs to no running process when the folder
  // is cleaned below.
  const int status = KillMidWrite(path, &child);
  ASSERT_NE(status, -1);
  std::string stale;
  for (const auto& name : folder.Entries()) {
    // A new file is named after its target with a leading dot, the writer's process id and a
    // further part, as in ".slot.sav.tmp-123-1". Only the id is known here, so the name is
    // searched for by its beginning.
    if (name.starts_with(".slot.sav.tmp-" + std::to_string(child) + "-")) stale = folder.File(name);
  }
  ASSERT_TRUE(FileSystem::Exists(stale)) << "the killed writer left its new file";
  // A write under way in this process, and files that only look alike, stay.
  const std::vector<std::string> kept = {folder.File(".slot.sav.tmp-" + std::to_string(::getpid()) + "-7"),
                                         folder.File("notes.tmp-1-1"), folder.File(".notes.tmp"),
                                         folder.File(".notes.tmp-x-1"), folder.File("slot.sav")};
  // The first has this process's living id, the second no leading dot, the third no id and the
  // fourth an id that is no number. slot.sav is a plain file, overwritten here.
  for (const auto& file : kept) std::ofstream(file) << "x";
  EXPECT_EQ(FileSystem::RemoveStaleTemporaries(folder.Path().string()), 1);
  EXPECT_FALSE(FileSystem::Exists(stale));
  for (const auto& file : kept) EXPECT_TRUE(FileSystem::Exists(file)) << file;
  // A missing folder has nothing to remove and is no error.
  EXPECT_EQ(FileSystem::RemoveStaleTemporaries(folder.File("missing")), 0);
}

TEST_F(FileSystemTest, MissingFolderIsAClearError) {
  const std::string inMissing = folder.File("missing/slot.sav");
  try {
    FileSystem::WriteAtomic(inMissing, Bytes(3, 1));
    FAIL() << "expected FileSystemError";
  } catch (const FileSystemError& e) {
    EXPECT_NE(std::string(e.what()).find(inMissing), std::string::npos) << e.what();
  }
  // A write does not create its parent folders; that is left to CreateDirectories.
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

TEST_F(FileSystemTest, CreateDirectoriesMakesParentsAndAcceptsExisting) {
  const std::string nested = folder.File("a/b/c");
  FileSystem::CreateDirectories(nested);
  // The second call finds all three folders there and must not throw.
  FileSystem::CreateDirectories(nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  FileSystem::WriteAtomic(path, Bytes(1, 1));
  // `path` is now a regular file, so no folder can be made below it.
  EXPECT_THROW(FileSystem::CreateDirectories(path + "/below-a-file"), FileSystemError);
}

}  // namespace
}  // namespace rf
