// The typed operations of the store as a caller sees them: values, defaults recorded
// on a miss, entry order and the change counter.
#include "persistence/savable_api.h"

#include <memory>

#include <gtest/gtest.h>

#include "persistence/save_file_writer.h"
#include "support/memory_file.h"

namespace rf {
namespace {

// A store whose worker is off, so only the operations themselves are in play.
class StoreTest : public testing::Test {
 protected:
  // Declared before the store because members are built in declaration order and the store's
  // constructor is given this pointer.
  std::shared_ptr<test::MemoryFile> file = std::make_shared<test::MemoryFile>();
  SavableAPI store{{"store.sav"}, file};
  // Constructing the store starts its worker, so it is stopped here; saves, gets and deletes still
  // act on the record in memory.
  void SetUp() override { store.Dispose(); }
};

// One value type's operations, so each behaviour is checked for all eight.
#define RF_STORE_OPS(NAME, VALUE, SAVE, GET_CALL, DELETE, IDS, A, B, DEFAULT)       \
  struct NAME {                                                                     \
    using Value = VALUE;                                                            \
    static void Save(SavableAPI& s, uint16_t id, const Value& v) { s.SAVE(id, v); } \
    static Value Get(SavableAPI& s, uint16_t id) { return GET_CALL; }               \
    static void Delete(SavableAPI& s, uint16_t id) { s.DELETE(id); }                \
    static const std::vector<uint16_t>& Ids(const DataSource& r) { return r.IDS; }  \
    static Value A_() { return A; }                                                 \
    static Value B_() { return B; }                                                 \
    static Value Default() { return DEFAULT; }                                      \
  }

// The get argument is an expression that uses the names s and id of the generated Get. A default
// it passes must equal the last macro argument, since the miss test compares the two.
RF_STORE_OPS(IntOps, int32_t, SaveInt, s.GetInt(id, -9), DeleteInt, IntIds, -5, 7, -9);
RF_STORE_OPS(UIntOps, uint32_t, SaveUInt, s.GetUInt(id, 9u), DeleteUInt, UIntIds, 4000000000u, 7u, 9u);
RF_STORE_OPS(LongOps, int64_t, SaveLong, s.GetLong(id, -9), DeleteLong, LongIds, INT64_MIN, 7, -9);
RF_STORE_OPS(ULongOps, uint64_t, SaveULong, s.GetULong(id, 9), DeleteULong, ULongIds, UINT64_MAX, 7, 9);
// GetFloat returns a double, so the result is cast back; a float widened to double and narrowed
// again keeps its exact value, which lets 0.1f be compared with ==.
RF_STORE_OPS(FloatOps, float, SaveFloat, static_cast<float>(s.GetFloat(id, 2.5f)), DeleteFloat, FloatIds, 0.1f, -3.0f,
             2.5f);
RF_STORE_OPS(DoubleOps, double, SaveDouble, s.GetDouble(id, 2.5), DeleteDouble, DoubleIds, 0.1, -3.0, 2.5);
RF_STORE_OPS(StringOps, std::string, SaveString, s.GetString(id, "none"), DeleteString, StringIds, "h\xC3\xA9", "",
             "none");
// GetVector takes no default, and a miss gives Vector3{}. The sample values stand in parentheses
// because the preprocessor splits macro arguments at commas inside braces.
RF_STORE_OPS(VectorOps, Vector3, SaveVector3, s.GetVector(id), DeleteVector, Vector3Ids, (Vector3{1, 2, 3}),
             (Vector3{-1, 0, 0.5f}), Vector3{});
#undef RF_STORE_OPS

template <typename Ops>
class EveryType : public StoreTest {};
using AllOps = testing::Types<IntOps, UIntOps, LongOps, ULongOps, FloatOps, DoubleOps, StringOps, VectorOps>;
// Each TYPED_TEST below runs once per type in AllOps, so a new Ops struct is tested once it is
// added to that list.
TYPED_TEST_SUITE(EveryType, AllOps);

TYPED_TEST(EveryType, MissReturnsTheDefaultAndRecordsIt) {
  using Ops = TypeParam;
  EXPECT_EQ(Ops::Get(this->store, 3), Ops::Default());
  EXPECT_EQ(Ops::Ids(this->store.DataSource()), std::vector<uint16_t>{3});
  Ops::Save(this->store, 4, Ops::A_());
  EXPECT_EQ(Ops::Get(this->store, 3), Ops::Default());
  EXPECT_EQ(Ops::Get(this->store, 4), Ops::A_());
  EXPECT_EQ(this->store.SavedTimes(), 1u) << "only the Save counts as a change";
}

TYPED_TEST(EveryType, EntriesKeepTheOrderOfFirstInsertion) {
  using Ops = TypeParam;
  auto& s = this->store;
  Ops::Save(s, 10, Ops::A_());
  Ops::Save(s, 20, Ops::A_());
  Ops::Save(s, 30, Ops::A_());
  Ops::Save(s, 10, Ops::B_());  // overwritten in place
  EXPECT_EQ(Ops::Ids(s.DataSource()), (std::vector<uint16_t>{10, 20, 30}));
  EXPECT_EQ(Ops::Get(s, 10), Ops::B_());
  Ops::Delete(s, 20);
  EXPECT_EQ(Ops::Ids(s.DataSource()), (std::vector<uint16_t>{10, 30}));
  Ops::Delete(s, 99);  // absent: nothing changes but it counts
  EXPECT_EQ(Ops::Ids(s.DataSource()), (std::vector<uint16_t>{10, 30}));
  // The deleted id has no old place to return to, so it is appended after 30.
  Ops::Save(s, 20, Ops::A_());
  EXPECT_EQ(Ops::Ids(s.DataSource()), (std::vector<uint16_t>{10, 30, 20}));
  // Five saves and two deletes, the one of the absent id 99 included; the overwrite of id 10
  // counts like any save, and the Get does not.
  EXPECT_EQ(s.SavedTimes(), 7u);
  EXPECT_EQ(Ops::Get(s, 20), Ops::A_());
  EXPECT_EQ(Ops::Get(s, 30), Ops::A_());
}

TEST_F(StoreTest, GetIntMissThenAnotherDefaultKeepsTheFirst) {
  EXPECT_EQ(store.GetInt(3, 10), 10);
  // The first miss stored 10 under id 3, so this call finds an entry and ignores its own default
  // of 20.
  EXPECT_EQ(store.GetInt(3, 20), 10);
}

TEST_F(StoreTest, FloatsComeBackWidenedFromTheir32BitValue) {
  store.SaveFloat(1, 0.1f);
  const double back = store.GetFloat(1, 0);
  // 0.1f widens to about 0.10000000149, which is not the double nearest to 0.1.
  EXPECT_EQ(back, static_cast<double>(0.1f));
  EXPECT_NE(back, 0.1);
}

TEST_F(StoreTest, IdSpacesOfTypesAreIndependent) {
  store.SaveInt(5, 1);
  store.SaveString(5, "five");
  store.SaveVector3(5, {5, 5, 5});
  store.DeleteInt(5);
  EXPECT_EQ(store.GetString(5, ""), "five");
  EXPECT_EQ(store.GetVector(5), (Vector3{5, 5, 5}));
  EXPECT_EQ(store.GetInt(5, -1), -1);
}

TEST_F(StoreTest, StringIdsAreTheStoresOwnArray) {
  const std::vector<uint16_t>& ids = store.GetAllIdsOfString();
  store.SaveString(8, "a");
  store.SaveString(2, "b");
  // The reference taken before the saves still names the same vector and shows both new ids, in
  // insertion order and not sorted.
  EXPECT_EQ(&ids, &store.GetAllIdsOfString());
  EXPECT_EQ(ids, (std::vector<uint16_t>{8, 2}));
}

TEST_F(StoreTest, TextThatIsNotUtf8IsRefusedAndChangesNothing) {
  // \xC3 starts a two-byte sequence that lacks its second byte, and \xFF cannot occur in UTF-8.
  // GetString refuses a bad default too, because a miss would have to store it; neither failure
  // leaves an entry or raises the counter.
  EXPECT_THROW(store.SaveString(1, "bad \xC3"), std::invalid_argument);
  EXPECT_THROW(store.GetString(2, "\xFF"), std::invalid_argument);
  EXPECT_TRUE(store.GetAllIdsOfString().empty());
  EXPECT_EQ(store.SavedTimes(), 0u);
  // A default that would not be stored does not matter.
  store.SaveString(3, "kept");
  EXPECT_EQ(store.GetString(3, "\xFF"), "kept");
}

TEST(StoreCapacity, FullTypeRefusesNewIdsButKeepsWorking) {
  // CountInts can hold at most 65535, while uint16_t allows 65536 different ids, so with ids 0 to
  // 65534 stored one id, 65535, is left to be refused.
  DataSource full;
  for (uint32_t i = 0; i < DataSource::kMaxEntries; ++i) {
    full.IntIds.push_back(static_cast<uint16_t>(i));
    full.Ints.push_back(static_cast<int32_t>(i));
  }
  full.CountInts = static_cast<uint16_t>(DataSource::kMaxEntries);
  auto file = std::make_shared<test::MemoryFile>(SaveFileWriter::Write(full));
  SavableAPI store({"full.sav"}, file);
  store.Dispose();
  store.DeleteInt(65535);  // not present: ids run 0 to 65534
  EXPECT_THROW(store.SaveInt(65535, 1), std::length_error);
  EXPECT_EQ(store.GetInt(65535, 4), 4);  // returned, not recorded
  store.SaveInt(65534, -1);              // an existing id is still saved
  EXPECT_EQ(store.GetInt(65534, 0), -1);
  store.SaveUInt(65535, 1);  // other types are not full
  const DataSource after = store.DataSource();
  EXPECT_EQ(after.CountInts, 65535);
  EXPECT_EQ(after.IntIds.size(), 65535u);
  // The counted calls are the delete of the absent id, the overwrite of 65534 and the SaveUInt;
  // the refused save and the gets add nothing.
  EXPECT_EQ(store.SavedTimes(), 3u);
}

}  // namespace
}  // namespace rf
