// The store over real files: first write creates the file, reopening reads it back,
// and a damaged or unwritable file is reported without losing what is stored.
#include "persistence/plain_file_interface.h"

#include <filesystem>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "persistence/savable_api.h"
#include "persistence/save_file_error.h"
#include "support/temp_folder.h"

namespace rf {
namespace {

class PlainFileTest : public testing::Test {
 protected:
  test::TempFolder folder;
  std::string path = folder.File("progress.sav");
  std::shared_ptr<PlainFileInterface> files = std::make_shared<PlainFileInterface>();

  // Waits (bounded) until the file on disk has the given size.
  bool WaitForFile(size_t size) {
    for (int i = 0; i < 100; ++i) {
      auto bytes = FileSystem::ReadAll(path);
      if (bytes && bytes->size() == size) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
};

TEST_F(PlainFileTest, ReadingAMissingFileGivesNoBytes) {
  EXPECT_TRUE(files->ReadBytes(path).empty());
  EXPECT_FALSE(FileSystem::Exists(path));
}

TEST_F(PlainFileTest, MissingFileGivesAnEmptyStoreAndTheFirstChangeCreatesIt) {
  {
    SavableAPI store({path}, files);
    EXPECT_EQ(store.DataSource(), DataSource{});
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_FALSE(FileSystem::Exists(path)) << "nothing to write before a change";
    store.SaveLong(1, 1700000000123);
    store.SaveString(2, "Player One");
    ASSERT_TRUE(WaitForFile(256));
  }
  SavableAPI reopened({path}, files);
  EXPECT_EQ(reopened.GetLong(1, 0), 1700000000123);
  EXPECT_EQ(reopened.GetString(2, ""), "Player One");
}

TEST_F(PlainFileTest, DamagedFileFailsToLoadAndStaysAsItWas) {
  const std::vector<uint8_t> damaged = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 9, 'a'};
  FileSystem::WriteAtomic(path, damaged);
  try {
    SavableAPI store({path}, files);
    FAIL() << "expected SaveFileError";
  } catch (const SaveFileError& e) {
    EXPECT_EQ(e.Section(), 7);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_EQ(FileSystem::ReadAll(path), damaged);
}

TEST_F(PlainFileTest, UnwritableFolderKeepsTheStoreUsableAndTheFileWhole) {
  const std::string inMissing = folder.File("gone/progress.sav");
  SavableAPI store({inMissing}, files);
  store.SaveInt(1, 5);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_EQ(store.GetInt(1, 0), 5);
  // Once the folder appears, the next pass writes without a new change.
  FileSystem::CreateDirectories(folder.File("gone"));
  for (int i = 0; i < 100 && !FileSystem::Exists(inMissing); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(FileSystem::Exists(inMissing));
}

}  // namespace
}  // namespace rf
