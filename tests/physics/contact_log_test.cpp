/*
 * Feeds a ContactLog by hand, with no physics world behind it, and reads back its two stores:
 * overlaps, which last until they are ended or forgotten, and begins, which wait until they are
 * taken. Owners name a pair in either order, and an end flagged as a trigger leaves solid contacts
 * alone.
 */
#include "physics/contact_log.h"

#include <gtest/gtest.h>

namespace rf::test {
namespace {

ContactRecord Trigger(uint64_t a, uint64_t b) {
  ContactRecord r;
  r.ownerA = a;
  r.ownerB = b;
  r.trigger = true;
  return r;
}

std::vector<std::pair<uint64_t, uint64_t>> Pairs(const ContactLog& log) {
  std::vector<std::pair<uint64_t, uint64_t>> out;
  for (const OverlapRecord& o : log.Overlaps()) out.emplace_back(o.a, o.b);
  return out;
}

TEST(ContactLogTest, OverlapsStaySortedByPairAndOnceAPairInTheLatestOrder) {
  ContactLog log;
  log.AddOverlap(Trigger(5, 2));
  log.AddOverlap(Trigger(1, 9));
  log.AddOverlap(Trigger(3, 4));
  // The pair still counts once and reads as {2, 5}, the order of this last add, which sorts it
  // between {1, 9} and {3, 4}.
  log.AddOverlap(Trigger(2, 5));  // the same pair again, the other way round
  using P = std::vector<std::pair<uint64_t, uint64_t>>;
  EXPECT_EQ(Pairs(log), (P{{1, 9}, {2, 5}, {3, 4}}));

  log.Ended(5, 2, true);
  EXPECT_EQ(Pairs(log), (P{{1, 9}, {3, 4}}));
  log.Ended(1, 9, false);  // solid contacts leave the overlaps alone
  EXPECT_EQ(Pairs(log), (P{{1, 9}, {3, 4}}));
  log.ForgetOwner(4);
  EXPECT_EQ(Pairs(log), (P{{1, 9}}));
}

TEST(ContactLogTest, ATriggerThatBeginsAndEndsInOneStepIsNoBegin) {
  ContactLog log;
  ContactRecord solid;
  solid.ownerA = 1;
  solid.ownerB = 2;
  log.Began(solid);
  // Same owners as the solid begin, so only the trigger flag tells the two apart when the end
  // arrives.
  log.Began(Trigger(1, 2));
  log.Began(Trigger(3, 4));
  log.Ended(2, 1, true);  // either order names the pair
  std::vector<ContactRecord> begins;
  log.TakeBegins(begins);
  ASSERT_EQ(begins.size(), 2u);
  EXPECT_FALSE(begins[0].trigger) << "the solid contact of the same owners stays";
  EXPECT_EQ(begins[1].ownerA, 3u);

  begins.clear();
  log.TakeBegins(begins);
  EXPECT_TRUE(begins.empty()) << "begins are handed over once";
}

}  // namespace
}  // namespace rf::test
