/*
 * Checks on the real file system that a PrivateFolder is readable by its owner alone, disappears
 * with its object, and can be cleared away later when its process ended without running the
 * destructor.
 */
#include "base/private_folder.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace rf {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolderTest, IsItsOwnersAloneAndGoesWithItsContent) {
  std::string path;
  {
    PrivateFolder folder("ropefall-test-private");
    path = folder.Path();
    // lstat does not follow links, so a symbolic link to a folder would not pass as one here.
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_NE(PrivateFolder("ropefall-test-private").Path(), path) << "each folder is new";
    std::ofstream(folder.File("a.txt")) << "x";
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST(PrivateFolderTest, TheFoldersOfEndedRunsAreRemovedAndThoseOfLiveOnesStay) {
  // A run that died without its destructor, as a crash does.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    PrivateFolder* leaked = new PrivateFolder("ropefall-test-stale");
    ssize_t ignored = ::write(pipeEnds[1], leaked->Path().c_str(), leaked->Path().size());
    (void)ignored;
    // _exit skips destructors and exit handlers, so the child's folder stays on disk.
    _exit(0);
  }
  ::close(pipeEnds[1]);
  char buffer[512] = {};
  ASSERT_GT(::read(pipeEnds[0], buffer, sizeof buffer - 1), 0);
  ::close(pipeEnds[0]);
  // The child has to be over before RemoveStale looks, or its folder would still belong to a
  // running process.
  waitpid(child, nullptr, 0);
  const std::string stale = buffer;
  ASSERT_TRUE(fs::is_directory(stale));
  PrivateFolder live("ropefall-test-stale");

  EXPECT_EQ(PrivateFolder::RemoveStale("ropefall-test-stale"), 1);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::is_directory(live.Path()));
}

}  // namespace
}  // namespace rf
