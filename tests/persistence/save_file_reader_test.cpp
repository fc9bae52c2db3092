// Reading damaged and short save files: defaults for short numbers, errors for cut
// texts and vectors, U+FFFD for bad UTF-8.
#include "persistence/save_file_reader.h"

#include <bit>
#include <memory>

#include <gtest/gtest.h>

#include "persistence/byte_reader.h"
#include "persistence/savable_api.h"
#include "persistence/save_file_error.h"
#include "persistence/string_reader.h"
#include "persistence/vector_reader.h"
#include "save_bytes.h"
#include "support/memory_file.h"

namespace rf {
namespace {

using test::Concat;
using test::Hex;

const auto kEmptySections1To6 = Hex("00 00 00 00 00 00 00 00 00 00 00 00");

TEST(SaveFileReader, FileEndingAfterFirstOfThreeLongsReadsTheRestAsZero) {
  const auto bytes = Hex("00 00  00 00  03 00  2A 00 00 00 00 00 00 00");
  // Two empty sections, then a count of three longs with bytes for one: 2A is 42. The arrays are
  // still filled to the count, with 0 for each value and id that cannot be read, and the later
  // counts read 0 as well.
  const DataSource r = SaveFileReader::Read(bytes);
  EXPECT_EQ(r.CountLong, 3);
  EXPECT_EQ(r.Longs, (std::vector<int64_t>{42, 0, 0}));
  EXPECT_EQ(r.LongIds, (std::vector<uint16_t>{0, 0, 0}));
  for (uint16_t count : {r.CountULong, r.CountFloat, r.CountDouble, r.CountString, r.CountVector3}) {
    EXPECT_EQ(count, 0);
  }
  EXPECT_TRUE(r.Strings.empty());
  EXPECT_TRUE(r.Vector3s.empty());
}

TEST(SaveFileReader, NarrowerReadTakesBytesAWiderOneLeft) {
  // One int promised, only three bytes left: the value reads 0 and consumes nothing,
  // the id takes two of the three bytes, and one byte is too few for any later count.
  const DataSource r = SaveFileReader::Read(Hex("01 00  05 01 02"));
  EXPECT_EQ(r.CountInts, 1);
  EXPECT_EQ(r.Ints, std::vector<int32_t>{0});
  EXPECT_EQ(r.IntIds, std::vector<uint16_t>{0x0105});
  EXPECT_EQ(r.CountUInts, 0);
}

TEST(SaveFileReader, ShortFileGivesDuplicateZeroIdsThatStoreActsOnFirstAndLast) {
  // The count is 3 but there are bytes for two ints, 0A and 0B; the third value and all three ids
  // then read 0.
  auto file = std::make_shared<test::MemoryFile>(Hex("03 00  0A 00 00 00  0B 00 00 00"));
  SavableAPI store({"s"}, file);
  store.Dispose();
  // Values 10, 11, 0 all under id 0: reads and overwrites hit the first, deletes the last.
  EXPECT_EQ(store.GetInt(0, -1), 10);
  // The overwrite turns the leading 10 into 99 and the delete takes the trailing 0, which leaves
  // 99 and 11, both still under id 0.
  store.SaveInt(0, 99);
  store.DeleteInt(0);
  const DataSource r = store.DataSource();
  EXPECT_EQ(r.Ints, (std::vector<int32_t>{99, 11}));
  EXPECT_EQ(r.IntIds, (std::vector<uint16_t>{0, 0}));
  EXPECT_EQ(r.CountInts, 2);
}

TEST(SaveFileReader, SectionsWithNoBytesLeftReadAsDefaultEntries) {
  // Text and vector sections promise entries but the file ends after their counts'
  // place: with no byte left the readers give defaults, not errors.
  const auto texts = Concat(kEmptySections1To6, Hex("02 00"));
  const DataSource r = SaveFileReader::Read(texts);
  EXPECT_EQ(r.Strings, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(r.StringIds, (std::vector<uint16_t>{0, 0}));
  EXPECT_EQ(r.CountVector3, 0);

  const auto vectors = Concat(kEmptySections1To6, Hex("00 00  01 00"));
  EXPECT_EQ(SaveFileReader::Read(vectors).Vector3s, std::vector<Vector3>{Vector3{}});
}

struct BrokenFile {
  // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  std::vector<uint8_t> bytes;
  SaveFileError::Kind kind;
  int section;
  // Where the failing value starts, its length prefix included, and not the byte where the data
  // ran out.
  size_t offset;
  const char* fragment;
};

class SaveFileReaderErrors : public testing::TestWithParam<BrokenFile> {};

TEST_P(SaveFileReaderErrors, FailWithKindSectionAndOffset) {
  const BrokenFile& c = GetParam();
  try {
    SaveFileReader::Read(c.bytes);
    FAIL() << "expected SaveFileError";
  } catch (const SaveFileError& e) {
    EXPECT_EQ(e.GetKind(), c.kind) << e.what();
    EXPECT_EQ(e.Section(), c.section) << e.what();
    EXPECT_EQ(e.Offset(), c.offset) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
  }
}

const auto kTextSection = Concat(kEmptySections1To6, Hex("01 00"));           // one text, at byte 14
const auto kVectorSection = Concat(kEmptySections1To6, Hex("00 00  01 00"));  // one vector, at 16

// The second vector starts at 16 + 12 = 28, hence that offset. EndOfData means the bytes ran out,
// Format that the length itself is refused. In a five-byte prefix the last byte counts from bit
// 28: 80 80 80 80 08 is 8 * 2^28 = 2^31, one too many, while FF FF FF FF 07 is 2^31 - 1, which is
// accepted as a length and fails for want of text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileReaderErrors,
    testing::Values(BrokenFile{"VectorCutInItsMiddle", Concat(kVectorSection, Hex("00 00 80 3F 00")),
                               SaveFileError::Kind::EndOfData, 8, 16, "Vector3 needs 12 bytes, only 5 remain"},
                    BrokenFile{"VectorCutAfterFirstOfTwo",
                               Concat(Concat(kEmptySections1To6, Hex("00 00  02 00")),
                                      Hex("00 00 80 3F 00 00 80 3F 00 00 80 3F 01")),
                               SaveFileError::Kind::EndOfData, 8, 28, "only 1 remain"},
                    BrokenFile{"TextShorterThanItsLength", Concat(kTextSection, Hex("0A 61 62 63")),
                               SaveFileError::Kind::EndOfData, 7, 14, "text of 10 bytes has only 3"},
                    BrokenFile{"TextLengthPrefixCutOff", Concat(kTextSection, Hex("80 80")),
                               SaveFileError::Kind::EndOfData, 7, 14, "length prefix is cut off"},
                    BrokenFile{"TextLengthPrefixOfSixBytes", Concat(kTextSection, Hex("80 80 80 80 80 00")),
                               SaveFileError::Kind::Format, 7, 14, "longer than five bytes"},
                    BrokenFile{"TextLengthOf2To31", Concat(kTextSection, Hex("80 80 80 80 08")),
                               SaveFileError::Kind::Format, 7, 14, "2147483648 bytes"},
                    BrokenFile{"TextLengthPastThirtyTwoBits", Concat(kTextSection, Hex("FF FF FF FF 7F")),
                               SaveFileError::Kind::Format, 7, 14, "2^31 or more"},
                    BrokenFile{"LargestTextLengthButCut", Concat(kTextSection, Hex("FF FF FF FF 07 61")),
                               SaveFileError::Kind::EndOfData, 7, 14, "text of 2147483647 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFileReader, StoreConstructionReportsTheDamagedFile) {
  // One vector is promised and three bytes remain. SaveFileReader::Read is given bytes alone, so
  // the path in the error is added on the way through the store's constructor.
  auto file = std::make_shared<test::MemoryFile>(Concat(kVectorSection, Hex("01 02 03")));
  try {
    SavableAPI store({"profiles/slot1.sav"}, file);
    FAIL() << "expected SaveFileError";
  } catch (const SaveFileError& e) {
    EXPECT_EQ(e.Path(), "profiles/slot1.sav");
    EXPECT_STREQ(e.what(),
                 "save file 'profiles/slot1.sav' is cut off at byte 16 in section 8 (Vector3 values): "
                 "a Vector3 needs 12 bytes, only 3 remain");
  }
  // The failed load writes nothing, so the damaged content stays in the file.
  EXPECT_EQ(file->Writes(), 0);
}

TEST(SaveFileReader, InvalidUtf8ReadsAsReplacementCharacters) {
  struct Case {
    std::vector<uint8_t> text;
    std::string expected;
  };
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  // One U+FFFD replaces the longest start that could still have become valid, and decoding goes on
  // at the next byte. E2 82 is such a start, so it counts once and the x after it is kept; A0
  // cannot follow ED, nor 90 follow F4, so each byte there is replaced alone.
  const Case cases[] = {
      {Hex("61 FF 62"), "a" + r + "b"},
      {Hex("E2 82 78"), r + "x"},           // a three-byte sequence cut short is one U+FFFD
      {Hex("C0 AF"), r + r},                // overlong forms are never valid leads
      {Hex("ED A0 80"), r + r + r},         // a surrogate
      {Hex("F4 90 80 80"), r + r + r + r},  // past U+10FFFF
      {Hex("F0 9F 98"), r},                 // cut at the end of the text
      {Hex("E2 82 AC"), "\xE2\x82\xAC"},    // the euro sign is fine
      {Hex("80"), r},
  };
  for (const auto& c : cases) {
    // A single byte can hold the length because these texts are far below 128 bytes. It counts the
    // raw bytes, not the characters after replacement.
    std::vector<uint8_t> bytes = Concat(kTextSection, {static_cast<uint8_t>(c.text.size())});
    bytes = Concat(Concat(bytes, c.text), Hex("03 00"));
    const DataSource back = SaveFileReader::Read(bytes);
    ASSERT_EQ(back.Strings.size(), 1u);
    EXPECT_EQ(back.Strings[0], c.expected) << testing::PrintToString(c.text);
    // Replacement changes the text but not how many bytes are consumed, so the id after it is
    // still read from the right place.
    EXPECT_EQ(back.StringIds[0], 3);
  }
}

TEST(ByteReaders, ReadersThatCannotReadGiveDefaultsAndConsumeNothing) {
  const auto bytes = Hex("01 02 03");
  ByteCursor cursor(bytes);
  IntReader ints(cursor);
  LongReader longs(cursor);
  DoubleReader doubles(cursor);
  UShortReader ushorts(cursor);
  // Three bytes are too few for an int, a long or a double; Read then returns 0 and leaves the
  // cursor where it is, so the same bytes remain for the narrower reader.
  EXPECT_FALSE(ints.IsAbleToRead());
  EXPECT_EQ(ints.Read(), 0);
  EXPECT_EQ(longs.Read(), 0);
  EXPECT_EQ(doubles.Read(), 0.0);
  EXPECT_EQ(cursor.Offset(), 0u);
  EXPECT_TRUE(ushorts.IsAbleToRead());
  // 01 02, low byte first, is 0x0201; this leaves the single byte 03, too few for another ushort.
  EXPECT_EQ(ushorts.Read(), 0x0201);
  EXPECT_FALSE(ushorts.IsAbleToRead());
  EXPECT_EQ(ushorts.Read(), 0);

  StringReader strings(cursor);
  VectorReader vectors(cursor);
  EXPECT_TRUE(strings.IsAbleToRead());
  EXPECT_TRUE(vectors.IsAbleToRead());
  // One byte is enough to start a text or a vector, so a cut one is an error, not a default.
  EXPECT_THROW(strings.Read(), SaveFileError);
  // A fresh cursor gives the vector reader three of the twelve bytes it needs, whatever the failed
  // text read did to the first cursor.
  ByteCursor again(bytes);
  VectorReader vectorsAgain(again);
  EXPECT_THROW(vectorsAgain.Read(), SaveFileError);
}

TEST(ByteReaders, NineReadersShareOneCursor) {
  // The order of the Read calls divides these bytes: 2 for the ushort, 4 for the int, 4 for the
  // float, 1 + 2 for the text and 12 for the vector, 25 in all. Another order would hand the
  // readers different bytes.
  const auto bytes = Hex("FF FF  FE FF FF FF  01 00 00 80  02  68 69  00 00 80 3F 00 00 00 40 00 00 40 40");
  ByteCursor cursor(bytes);
  UShortReader ushorts(cursor);
  IntReader ints(cursor);
  FloatReader floats(cursor);
  StringReader strings(cursor);
  VectorReader vectors(cursor);
  EXPECT_EQ(ushorts.Read(), 0xFFFF);
  EXPECT_EQ(ints.Read(), -2);
  EXPECT_EQ(std::bit_cast<uint32_t>(floats.Read()), 0x80000001u);
  EXPECT_EQ(strings.Read(), "hi");
  EXPECT_EQ(vectors.Read(), (Vector3{1, 2, 3}));
  EXPECT_EQ(cursor.Remaining(), 0u);
  EXPECT_FALSE(vectors.IsAbleToRead());
  // With no byte left a vector reads as the default; a single byte left would make the same call
  // throw.
  EXPECT_EQ(vectors.Read(), Vector3{});
}

}  // namespace
}  // namespace rf
