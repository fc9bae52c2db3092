// Files written behind the caller: the newest content wins, a flush or the writer's end
// leaves everything on disk, and a path that cannot be written is reported.
#include "base/write_behind.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace rf {
namespace {

using test::TempFolder;

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WriteBehindTest, EachPathEndsWithItsNewestContentAfterAFlushOrTheWritersEnd) {
  TempFolder folder;
  const auto a = folder.Path() / "a.json", b = folder.Path() / "made" / "b.json";
  std::vector<std::string> failures;
  {
    // failures is declared outside the block because the writer may still report while it is being
    // destroyed.
    WriteBehind writer([&](const FileSystemError& e) { failures.push_back(e.what()); });
    for (int i = 0; i < 200; ++i) {
      writer.Write(a.string(), Text("a" + std::to_string(i)));
      // This runs for i = 0, 50, 100 and 150, so b must end as "b150" while a goes on to "a199".
      if (i % 50 == 0) writer.Write(b.string(), Text("b" + std::to_string(i)));
    }
    writer.Flush();
    EXPECT_EQ(Read(a), "a199");
    EXPECT_EQ(Read(b), "b150") << "the missing folder is made";
    // No flush follows, which leaves this content to the writer's destructor.
    writer.Write(a.string(), Text("last"));
  }
  EXPECT_EQ(Read(a), "last") << "what waits is written before the writer ends";
  EXPECT_TRUE(failures.empty());
}

TEST(WriteBehindTest, APathThatCannotBeWrittenIsReportedAndTheOthersStillAre) {
  TempFolder folder;
  const auto blocked = folder.Path() / "folder";
  // A folder standing at the target path is what makes the write fail.
  std::filesystem::create_directories(blocked);
  std::vector<std::string> failures;
  WriteBehind writer([&](const FileSystemError& e) { failures.push_back(e.Path()); });
  writer.Write(blocked.string(), Text("x"));
  writer.Write((folder.Path() / "fine").string(), Text("ok"));
  writer.Flush();
  // The exact comparison also shows that the blocked path is reported once and the fine one not at
  // all.
  EXPECT_EQ(failures, std::vector<std::string>{blocked.string()});
  EXPECT_EQ(Read(folder.Path() / "fine"), "ok");
  EXPECT_TRUE(std::filesystem::is_directory(blocked)) << "the folder is left as it was";
}

}  // namespace
}  // namespace rf
