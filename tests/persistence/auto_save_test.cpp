// The auto-save worker as a caller sees it: when the file is written, with what, and
// when it is not.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "base/log.h"
#include "persistence/savable_api.h"
#include "persistence/save_file_reader.h"
#include "support/memory_file.h"

namespace rf {
namespace {

// Long enough for three passes of the worker.
void WaitSomePasses() { std::this_thread::sleep_for(std::chrono::milliseconds(350)); }

class AutoSaveTest : public testing::Test {
 protected:
  std::shared_ptr<test::MemoryFile> file = std::make_shared<test::MemoryFile>();
  SavableAPI store{{"auto.sav"}, file};

  DataSource Written() const { return SaveFileReader::Read(file->Content()); }
};

TEST_F(AutoSaveTest, NothingIsWrittenUntilTheFirstChange) {
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 0);
}

TEST_F(AutoSaveTest, DefaultsRecordedByGetsAreWrittenOnlyWithTheNextChange) {
  EXPECT_EQ(store.GetInt(3, 10), 10);
  EXPECT_EQ(store.GetString(4, "x"), "x");
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 0);
  store.SaveLong(1, 5);
  ASSERT_TRUE(file->WaitForWrites(1));
  const DataSource written = Written();
  EXPECT_EQ(written.IntIds, std::vector<uint16_t>{3});
  EXPECT_EQ(written.Ints, std::vector<int32_t>{10});
  EXPECT_EQ(written.Strings, std::vector<std::string>{"x"});
  EXPECT_EQ(written.Longs, std::vector<int64_t>{5});
}

// With the worker stopped, the saves are certain to fall between two of its passes;
// the restarted worker's first pass takes them all in one write.
TEST_F(AutoSaveTest, SavesBetweenTwoPassesCostOneWrite) {
  store.Dispose();
  store.SaveInt(1, 1);
  store.SaveInt(1, 2);
  store.SaveFloat(2, 0.5f);
  store.StartAutoSave();
  ASSERT_TRUE(file->WaitForWrites(1));
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 1);
  EXPECT_EQ(Written().Ints, std::vector<int32_t>{2});
  EXPECT_EQ(Written().Floats, std::vector<float>{0.5f});
}

// Changes made while a write runs raise the counter past what that write took, so
// they cost one more write, however many there are.
TEST_F(AutoSaveTest, ChangesDuringAWriteCostOneMoreWrite) {
  file->Hold();
  store.SaveInt(1, 1);
  ASSERT_TRUE(file->WaitForStarted(1));
  store.SaveInt(1, 2);  // the worker is inside the write; the store does not wait for it
  store.SaveInt(2, 3);
  file->Release();
  ASSERT_TRUE(file->WaitForWrites(2));
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 2);
  const auto history = file->History();
  EXPECT_EQ(SaveFileReader::Read(history[0]).Ints, std::vector<int32_t>{1});
  EXPECT_EQ(SaveFileReader::Read(history[1]).Ints, (std::vector<int32_t>{2, 3}));
}

TEST_F(AutoSaveTest, DeleteOfAnAbsentIdStillCausesOneWrite) {
  store.DeleteInt(42);
  ASSERT_TRUE(file->WaitForWrites(1));
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 1);
  EXPECT_EQ(Written(), DataSource{});
}

TEST_F(AutoSaveTest, FailedWriteIsRetriedOnTheNextPassWithoutANewChange) {
  file->FailNext(2);
  store.SaveDouble(1, 0.5);
  ASSERT_TRUE(file->WaitForWrites(1));
  EXPECT_EQ(file->Failed(), 2);
  EXPECT_EQ(Written().Doubles, std::vector<double>{0.5});
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 1) << "a successful write is not repeated";
}

TEST_F(AutoSaveTest, DisposeStopsWritesAndStartAutoSaveResumesThem) {
  store.SaveInt(1, 1);
  ASSERT_TRUE(file->WaitForWrites(1));
  store.Dispose();
  store.SaveInt(1, 2);
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 1);
  EXPECT_EQ(store.GetInt(1, 0), 2) << "the change stays in memory";
  store.StartAutoSave();
  ASSERT_TRUE(file->WaitForWrites(2));
  EXPECT_EQ(Written().Ints, std::vector<int32_t>{2});
}

TEST_F(AutoSaveTest, SecondStartWarnsAndAddsNoWorker) {
  LogCapture log;
  store.StartAutoSave();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Thread is already started"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  store.SaveInt(1, 1);
  ASSERT_TRUE(file->WaitForWrites(1));
  WaitSomePasses();
  EXPECT_EQ(file->Writes(), 1);
}

TEST_F(AutoSaveTest, DestroyingTheStoreWaitsForAWriteInProgress) {
  auto owned = std::make_unique<SavableAPI>(SavableContext{"other.sav"}, file);
  file->Hold();
  owned->SaveInt(1, 1);
  ASSERT_TRUE(file->WaitForStarted(1));
  std::atomic<bool> destroyed{false};
  std::thread destroyer([&] {
    owned.reset();
    destroyed = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(destroyed);
  file->Release();
  destroyer.join();
  EXPECT_EQ(file->Writes(), 1);
}

// Every file must hold the record as it was between two operations, however the
// game thread and the worker interleave.
TEST_F(AutoSaveTest, EveryFileHoldsTheRecordAsItWasAtOneInstant) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(450);
  int32_t i = 0;
  while (std::chrono::steady_clock::now() < until) {
    ++i;
    store.SaveInt(1, i);  // overwritten in place
    store.SaveInt(2, i);
    store.SaveString(static_cast<uint16_t>(i % 500), std::to_string(i));  // appended, then in place
    if (i % 3 == 0) store.DeleteString(static_cast<uint16_t>((i / 3) % 500));
  }
  ASSERT_TRUE(file->WaitForWrites(2));
  for (const auto& bytes : file->History()) {
    const DataSource r = SaveFileReader::Read(bytes);
    ASSERT_EQ(r.Ints.size(), 2u);
    EXPECT_TRUE(r.Ints[1] == r.Ints[0] || r.Ints[1] == r.Ints[0] - 1) << r.Ints[0] << " " << r.Ints[1];
    ASSERT_EQ(r.Strings.size(), r.StringIds.size());
    for (size_t k = 0; k < r.Strings.size(); ++k) {
      const int value = std::stoi(r.Strings[k]);
      EXPECT_EQ(value % 500, r.StringIds[k]);
      EXPECT_LE(value, r.Ints[0]) << "no text is newer than the integers beside it";
    }
  }
}

}  // namespace
}  // namespace rf
