// The byte layout of the save file: sections, encodings, padding and round trips.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "persistence/savable_api.h"
#include "persistence/save_file_reader.h"
#include "persistence/save_file_writer.h"
#include "save_bytes.h"
#include "support/memory_file.h"

namespace rf {
namespace {

using test::Concat;
using test::Hex;
using test::Zeros;

DataSource WorkedExample() {
  DataSource r;
  r.CountInts = 1;
  r.IntIds = {7};
  r.Ints = {-1};
  r.CountString = 1;
  r.StringIds = {2};
  r.Strings = {"abc"};
  return r;
}

// Each section is a two-byte count, then its values, then its ids. Here 01 00 is one int, FF FF FF
// FF is -1 and 07 00 its id; five empty sections follow as zero counts; 01 00 03 61 62 63 02 00 is
// one text of length 3 with id 2; the last 00 00 is the vector count.
const std::vector<uint8_t> kWorkedExampleData =
    Hex("01 00 FF FF FF FF 07 00  00 00  00 00  00 00  00 00  00 00  01 00 03 61 62 63 02 00  00 00");

TEST(SaveFileFormat, WorkedExampleIsByteForByte) {
  // Eight counts take 16 bytes, the int with its id 6, and the text 1 + 3 with 2 for its id, which
  // gives 28; 228 zeros fill the file up to 256.
  EXPECT_EQ(SaveFileWriter::DataLength(WorkedExample()), 28u);
  EXPECT_EQ(SaveFileWriter::Write(WorkedExample()), Concat(kWorkedExampleData, Zeros(228)));
}

TEST(SaveFileFormat, StoreWritesWorkedExampleThroughItsFileInterface) {
  auto file = std::make_shared<test::MemoryFile>();
  SavableAPI store({"slot.sav"}, file);
  store.Dispose();
  store.SaveInt(7, -1);
  store.SaveString(2, "abc");
  // With the store's own worker stopped, WriteFile runs on the test's thread, so the content can
  // be checked at once without waiting.
  SavableThread writer({"slot.sav"}, file, store);
  writer.WriteFile();
  EXPECT_EQ(file->LastPath(), "slot.sav");
  EXPECT_EQ(file->Content(), Concat(kWorkedExampleData, Zeros(228)));
}

TEST(SaveFileFormat, EmptyStoreIs256Zeros) {
  EXPECT_EQ(SaveFileWriter::DataLength({}), 16u);
  const auto bytes = SaveFileWriter::Write({});
  EXPECT_EQ(bytes, Zeros(256));
  EXPECT_EQ(SaveFileReader::Read(bytes), DataSource{});
  // No bytes at all read like a file of zeros, because a count that cannot be read is 0.
  EXPECT_EQ(SaveFileReader::Read(std::vector<uint8_t>{}), DataSource{});
}

TEST(SaveFileFormat, ThreeHundredIntsGiveA2048ByteFile) {
  DataSource r;
  for (uint16_t i = 0; i < 300; ++i) {
    r.UIntIds.push_back(i);
    r.UInts.push_back(1000u + i);
  }
  r.CountUInts = 300;
  // 16 bytes of counts plus 300 entries of 4 + 2 bytes is 1816, and the next power of two is 2048.
  EXPECT_EQ(SaveFileWriter::DataLength(r), 1816u);
  const auto bytes = SaveFileWriter::Write(r);
  ASSERT_EQ(bytes.size(), 2048u);
  for (size_t i = 1816; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "padding byte " << i;
  EXPECT_EQ(SaveFileReader::Read(bytes), r);
}

TEST(SaveFileFormat, DataOfExactly256BytesHasNoPadding) {
  // 16 + 33 ints (6 each) + 3 vectors (14 each) = 256
  DataSource r;
  for (uint16_t i = 0; i < 33; ++i) {
    r.IntIds.push_back(i);
    r.Ints.push_back(-i);
  }
  r.CountInts = 33;
  r.Vector3Ids = {10, 20, 0xBEEF};
  r.Vector3s = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  r.CountVector3 = 3;
  ASSERT_EQ(SaveFileWriter::DataLength(r), 256u);
  const auto bytes = SaveFileWriter::Write(r);
  ASSERT_EQ(bytes.size(), 256u);
  // Ids follow the values, so the last id ends the file: 0xBEEF, low byte first, is EF BE. Neither
  // byte is zero, so padding could not pass for them.
  EXPECT_EQ(bytes[254], 0xEF);
  EXPECT_EQ(bytes[255], 0xBE);
  const DataSource back = SaveFileReader::Read(bytes);
  ASSERT_EQ(back.Vector3Ids.size(), 3u);
  EXPECT_EQ(back.Vector3Ids.back(), 0xBEEF);
  EXPECT_EQ(back, r);
}

TEST(SaveFileFormat, FileLengthIsPowerOfTwoOfAtLeast256) {
  struct Case {
    size_t data, file;
  };
  // 256 and 4096 are already powers of two and stay as they are, while one byte more goes on to
  // the next power; 16, the length of an empty record, is raised to 256.
  for (auto c : {Case{16, 256}, Case{255, 256}, Case{256, 256}, Case{257, 512}, Case{1816, 2048}, Case{4096, 4096},
                 Case{4097, 8192}}) {
    EXPECT_EQ(SaveFileWriter::FileLength(c.data), c.file) << "data length " << c.data;
  }
}

TEST(SaveFileFormat, TextLengthIsUnsignedLeb128) {
  struct Case {
    size_t length;
    std::vector<uint8_t> prefix;
  };
  // Each byte carries seven bits, lowest first, with the top bit set when more follow: 300 is 2 *
  // 128 + 44, so the first byte is 44 + 128 = AC and the second 02. The lengths 127, 128, 16383
  // and 16384 sit on both sides of the steps to a longer prefix.
  const Case cases[] = {
      {0, Hex("00")},      {1, Hex("01")},      {127, Hex("7F")},      {128, Hex("80 01")},
      {200, Hex("C8 01")}, {300, Hex("AC 02")}, {16383, Hex("FF 7F")}, {16384, Hex("80 80 01")},
  };
  for (const auto& c : cases) {
    DataSource r;
    r.CountString = 1;
    r.StringIds = {9};
    r.Strings = {std::string(c.length, 'x')};
    const auto bytes = SaveFileWriter::Write(r);
    const size_t at = 12;  // six empty sections, then the text section's count
    ASSERT_EQ(bytes[at], 1);
    const std::vector<uint8_t> prefix(bytes.begin() + at + 2, bytes.begin() + at + 2 + c.prefix.size());
    EXPECT_EQ(prefix, c.prefix) << "length " << c.length;
    // A text of length 0 has no characters, so the byte after its prefix is already the low byte
    // of id 9.
    EXPECT_EQ(bytes[at + 2 + c.prefix.size()], c.length ? 'x' : 9) << "length " << c.length;
    EXPECT_EQ(SaveFileReader::Read(bytes), r) << "length " << c.length;
  }
}

TEST(SaveFileFormat, EveryTypeIsLittleEndianInItsOwnSection) {
  DataSource r;
  r.CountInts = 1, r.IntIds = {1}, r.Ints = {0x01020304};
  r.CountUInts = 1, r.UIntIds = {2}, r.UInts = {0xA1B2C3D4};
  r.CountLong = 1, r.LongIds = {3}, r.Longs = {-2};
  r.CountULong = 1, r.ULongIds = {4}, r.ULongs = {0x0102030405060708};
  r.CountFloat = 1, r.FloatIds = {5}, r.Floats = {1.0f};
  r.CountDouble = 1, r.DoubleIds = {6}, r.Doubles = {-2.0};
  r.CountVector3 = 1, r.Vector3Ids = {8}, r.Vector3s = {{1.0f, -2.0f, 0.5f}};
  // One line per section in file order. -2 is FE and then seven FF; 1.0f is 0x3F800000 and so 00
  // 00 80 3F. The text section is empty, and the vector is x, y and z as floats before its id.
  const auto expected =
      Hex("01 00 04 03 02 01 01 00 "
          "01 00 D4 C3 B2 A1 02 00 "
          "01 00 FE FF FF FF FF FF FF FF 03 00 "
          "01 00 08 07 06 05 04 03 02 01 04 00 "
          "01 00 00 00 80 3F 05 00 "
          "01 00 00 00 00 00 00 00 00 C0 06 00 "
          "00 00 "
          "01 00 00 00 80 3F 00 00 00 C0 00 00 00 3F 08 00");
  const auto bytes = SaveFileWriter::Write(r);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + expected.size()), expected);
}

TEST(SaveFileFormat, SameIdInTwoTypesIsStoredInBoth) {
  auto file = std::make_shared<test::MemoryFile>();
  {
    SavableAPI store({"s"}, file);
    store.SaveInt(5, 42);
    store.SaveString(5, "five");
    ASSERT_TRUE(file->WaitForWrites(1));
  }
  const DataSource back = SaveFileReader::Read(file->Content());
  EXPECT_EQ(back.IntIds, std::vector<uint16_t>{5});
  EXPECT_EQ(back.Ints, std::vector<int32_t>{42});
  EXPECT_EQ(back.StringIds, std::vector<uint16_t>{5});
  EXPECT_EQ(back.Strings, std::vector<std::string>{"five"});
  SavableAPI reopened({"s"}, file);
  EXPECT_EQ(reopened.GetInt(5, 0), 42);
  EXPECT_EQ(reopened.GetString(5, ""), "five");
}

// Holds limits of the integer types, unsorted ids such as 65535 before 2, multi-byte characters,
// and a text of 300 bytes, whose length prefix needs two bytes.
DataSource EveryType() {
  DataSource r;
  r.CountInts = 2, r.IntIds = {3, 1}, r.Ints = {INT32_MIN, INT32_MAX};
  r.CountUInts = 1, r.UIntIds = {0}, r.UInts = {UINT32_MAX};
  r.CountLong = 2, r.LongIds = {65535, 2}, r.Longs = {INT64_MIN, 7};
  r.CountULong = 1, r.ULongIds = {4}, r.ULongs = {UINT64_MAX};
  r.CountFloat = 2, r.FloatIds = {5, 6}, r.Floats = {0.1f, -INFINITY};
  r.CountDouble = 1, r.DoubleIds = {7}, r.Doubles = {1e300};
  r.CountString = 3, r.StringIds = {8, 9, 10}, r.Strings = {"", "h\xC3\xA9llo \xF0\x9F\x98\x80", std::string(300, 'q')};
  r.CountVector3 = 1, r.Vector3Ids = {11}, r.Vector3s = {{-0.0f, 3.5f, 1e-30f}};
  return r;
}

TEST(SaveFileFormat, ReadThenWriteGivesTheSameBytes) {
  const auto first = SaveFileWriter::Write(EveryType());
  const DataSource back = SaveFileReader::Read(first);
  EXPECT_EQ(back, EveryType());
  // Comparing bytes is stricter than comparing floats: -0.0f equals 0.0f as a number but differs
  // in its sign bit.
  EXPECT_EQ(SaveFileWriter::Write(back), first);
}

TEST(SaveFileFormat, BytesAfterTheEighthSectionAreIgnored) {
  // The counts decide where the record ends, so whatever follows, zero padding included, has no
  // effect on it.
  auto bytes = Concat(kWorkedExampleData, Hex("DE AD BE EF 01 02"));
  EXPECT_EQ(SaveFileReader::Read(bytes), WorkedExample());
}

TEST(SaveFileFormat, WriterRefusesRecordsItCannotEncode) {
  DataSource countTooLarge;
  // The count and the ids say two longs but there is one value; the writer throws rather than
  // write a section whose parts disagree.
  countTooLarge.CountLong = 2;
  countTooLarge.LongIds = {1, 2};
  countTooLarge.Longs = {1};
  EXPECT_THROW(SaveFileWriter::Write(countTooLarge), std::invalid_argument);

  DataSource badText;
  badText.CountString = 1;
  badText.StringIds = {4};
  badText.Strings = {"\xFF"};
  try {
    SaveFileWriter::Write(badText);
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("id 4"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace rf
