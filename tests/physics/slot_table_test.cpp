/*
 * Checks a table whose handles pair a slot with a generation: removing a value frees its slot for
 * reuse, while handles given out earlier stop matching and find nothing.
 */
#include "physics/slot_table.h"

#include <gtest/gtest.h>

namespace rf::test {
namespace {

using Table = SlotTable<BodyId, int>;

TEST(SlotTableTest, AHandleFindsItsValueUntilRemovedAndNeverTheSlotsNextValue) {
  Table table;
  BodyId first = table.Add(7);
  ASSERT_NE(table.Find(first), nullptr);
  EXPECT_EQ(*table.Find(first), 7);
  table.Remove(first);
  EXPECT_EQ(table.Find(first), nullptr);

  BodyId second = table.Add(9);
  EXPECT_EQ(second.slot, first.slot) << "a freed slot is reused";
  EXPECT_EQ(table.Find(first), nullptr) << "the old handle stays gone";
  ASSERT_NE(table.Find(second), nullptr);
  EXPECT_EQ(*table.Find(second), 9);
  EXPECT_EQ(table.IdAt(second.slot), second);

  table.Remove(first);  // a stale handle removes nothing
  EXPECT_NE(table.Find(second), nullptr);
}

TEST(SlotTableTest, NoneAndOutOfRangeHandlesFindNothing) {
  Table table;
  table.Add(1);
  // With one value stored, these are the default handle, generation 0, a slot past the end, and a
  // generation that was never given out.
  for (BodyId id : {BodyId{}, BodyId{0, 0}, BodyId{5, 1}, BodyId{0, 2}}) {
    EXPECT_EQ(table.Find(id), nullptr) << id.slot << "/" << id.generation;
  }
  EXPECT_FALSE(table.IdAt(5));
}

}  // namespace
}  // namespace rf::test
