// The fuzzer's seed files, replayed in every build: each either loads and round-trips
// to the same bytes, or fails with SaveFileError.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/file_system.h"
#include "persistence/save_file_error.h"
#include "persistence/save_file_reader.h"
#include "persistence/save_file_writer.h"

namespace rf {
namespace {

TEST(FuzzSeeds, EverySeedLoadsAndRoundTripsOrFailsCleanly) {
  const std::filesystem::path corpus = std::filesystem::path(ROPEFALL_SOURCE_DIR) / "fuzz/corpus/save_file_reader";
  int loaded = 0, refused = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    const auto bytes = FileSystem::ReadAll(entry.path().string()).value();
    try {
      const DataSource record = SaveFileReader::Read(bytes);
      const auto written = SaveFileWriter::Write(record);
      EXPECT_EQ(SaveFileWriter::Write(SaveFileReader::Read(written)), written) << entry.path();
      ++loaded;
    } catch (const SaveFileError&) {
      ++refused;
    }
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace rf
