/*
 * Exercises the list helpers: moving an element, shuffling, random picks and stable sorts by
 * coordinate or distance, with a queue helper at the end. Move, ShuffleList and RemoveRandomItem
 * change the list they are given, while the sorts return a new one. The random tests pass in a
 * seeded generator where the outcome matters, so a failure repeats. Bad indices and empty picks
 * are expected to throw std::out_of_range.
 */
#include "util/list_extension_methods.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/queue_extension_methods.h"

namespace rf {
namespace {

namespace L = ListExtensionMethods;
using Strings = std::vector<std::string>;

struct MoveCase {
  std::size_t oldIndex;
  // Counts positions in the list as it was before the move; the list's size, 4 here, means the
  // end.
  std::size_t newIndex;
  Strings expected;
};

class MoveByIndex : public ::testing::TestWithParam<MoveCase> {};

// Moving 0 to 2 puts "a" before "c", so it ends up at index 1, because its own removal shifts the
// rest down. For the same reason 1 to 1 and 1 to 2 both change nothing.
TEST_P(MoveByIndex, LandsJustBeforeTheElementAtNewIndex) {
  Strings list{"a", "b", "c", "d"};
  L::Move(list, GetParam().oldIndex, GetParam().newIndex);
  EXPECT_EQ(list, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveByIndex,
                         ::testing::Values(MoveCase{0, 2, {"b", "a", "c", "d"}}, MoveCase{3, 1, {"a", "d", "b", "c"}},
                                           MoveCase{0, 4, {"b", "c", "d", "a"}}, MoveCase{3, 0, {"d", "a", "b", "c"}},
                                           MoveCase{1, 1, {"a", "b", "c", "d"}}, MoveCase{1, 2, {"a", "b", "c", "d"}},
                                           MoveCase{2, 0, {"c", "a", "b", "d"}}));

TEST(Move, ByItemUsesItsFirstPosition) {
  Strings list{"a", "b", "a", "c"};
  // The first "a" goes to the end and the second one stays between "b" and "c".
  L::Move(list, "a", 4);
  EXPECT_EQ(list, (Strings{"b", "a", "c", "a"}));
}

TEST(Move, OutOfBoundsAndMissingItemsThrowAndLeaveTheListWhole) {
  Strings list{"a", "b"};
  EXPECT_THROW(L::Move(list, 2, 0), std::out_of_range);
  // For two elements 2 would still be valid as the end; 3 is past it. The check has to come before
  // the element is taken out, or the list would be left one short.
  EXPECT_THROW(L::Move(list, 0, 3), std::out_of_range);
  EXPECT_THROW(L::Move(list, "z", 0), std::out_of_range);
  EXPECT_EQ(list, (Strings{"a", "b"}));
  // Lists of numbers take the index form.
  std::vector<int> numbers{10, 20, 30};
  L::Move(numbers, 0, 3);
  EXPECT_EQ(numbers, (std::vector<int>{20, 30, 10}));
}

TEST(ShuffleList, ASeedGivesOneOrderAndEveryOrderIsReachable) {
  const std::vector<int> original{0, 1, 2, 3};
  auto shuffled = [&](unsigned seed) {
    std::vector<int> list = original;
    std::mt19937 rng(seed);
    L::ShuffleList(list, rng);
    return list;
  };
  EXPECT_EQ(shuffled(42), shuffled(42));

  std::set<std::vector<int>> seen;
  // Four items have 4! = 24 orders. The loop stops once all have been seen, and 2000 seeds leave
  // chance practically no room to miss one.
  for (unsigned seed = 0; seed < 2000 && seen.size() < 24; ++seed) {
    auto list = shuffled(seed);
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
    seen.insert(list);
  }
  EXPECT_EQ(seen.size(), 24u);
}

TEST(ShuffleList, OrdersAreEquallyLikely) {
  // A naive swap with any index gives some orders of three 25% more often than others.
  std::mt19937 rng(7);
  std::map<std::vector<int>, int> counts;
  const int trials = 60000;
  for (int i = 0; i < trials; ++i) {
    std::vector<int> list{0, 1, 2};
    L::ShuffleList(list, rng);
    ++counts[list];
  }
  ASSERT_EQ(counts.size(), 6u);
  // Each of the six orders should come up about 10,000 times, give or take roughly 91 (one
  // standard deviation), and 500 is allowed. The naive swap has 27 equally likely paths, 4 or 5 to
  // an order, so its counts would be near 8,900 or 11,100 and fail.
  for (const auto& [order, count] : counts) {
    EXPECT_NEAR(count, trials / 6, trials / 6 / 20) << order[0] << order[1] << order[2];
  }
}

TEST(ShuffleList, ShortListsStayAsTheyAre) {
  std::vector<int> empty;
  std::vector<int> one{5};
  // On an empty list size() - 1 wraps to a huge unsigned number, so a shuffle must not use it as a
  // bound unchecked.
  L::ShuffleList(empty);
  L::ShuffleList(one);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST(RandomItems, EveryIndexIsPickedAndRemovalTakesThePick) {
  std::mt19937 rng(3);
  const Strings list{"a", "b", "c"};
  std::set<std::string> picked;
  for (int i = 0; i < 200; ++i) picked.insert(L::GetRandomItem(list, rng));
  EXPECT_EQ(picked, (std::set<std::string>{"a", "b", "c"}));

  Strings pool = list;
  Strings removed;
  // The items are distinct, so a count of 0 shows that the very item returned was the one removed.
  // The loop ends because each call shortens the pool.
  while (!pool.empty()) {
    const std::string item = L::RemoveRandomItem(pool, rng);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), item), 0);
    removed.push_back(item);
  }
  EXPECT_TRUE(std::is_permutation(removed.begin(), removed.end(), list.begin()));
}

TEST(RandomItems, AnEmptyListIsAnIndexError) {
  std::mt19937 rng(1);
  Strings empty;
  EXPECT_THROW(L::GetRandomItem(empty, rng), std::out_of_range);
  EXPECT_THROW(L::RemoveRandomItem(empty, rng), std::out_of_range);
}

// The y values already ascend, so sorting by y returns the data unchanged, and the z values
// descend, so sorting by z reverses it.
TEST(SortListV3, SortsByOneCoordinateStablyAndLeavesTheInput) {
  // Equal x keys carry their original order in y.
  const std::vector<glm::vec3> data{{2, 0, 9}, {1, 1, 8}, {2, 2, 7}, {1, 3, 6}, {-1, 4, 5}};
  const std::vector<glm::vec3> copy = data;
  EXPECT_EQ(L::SortListV3X(data), (std::vector<glm::vec3>{{-1, 4, 5}, {1, 1, 8}, {1, 3, 6}, {2, 0, 9}, {2, 2, 7}}));
  EXPECT_EQ(L::SortListV3Z(data), (std::vector<glm::vec3>{{-1, 4, 5}, {1, 3, 6}, {2, 2, 7}, {1, 1, 8}, {2, 0, 9}}));
  EXPECT_EQ(L::SortListV3Y(data), data);
  EXPECT_EQ(data, copy);
}

TEST(SortListV3, ShortListsComeBackAsTheyAre) {
  EXPECT_TRUE(L::SortListV3X({}).empty());
  const std::vector<glm::vec3> one{{3, 2, 1}};
  EXPECT_EQ(L::SortListV3Y(one), one);
}

// NaN compares false with every number, so a plain less-than is no valid ordering for a sort and
// its result would be undefined. The key comparison has to give NaN a place of its own, at the
// front.
TEST(SortListV3, NaNKeysGoFirstWithoutBreakingTheSort) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<glm::vec3> data;
  // The 13 multiples of three get a NaN key; the other 27 keys run downwards, opposite to the
  // sorted order.
  for (int i = 40; i > 0; --i) data.push_back({i % 3 == 0 ? nan : float(i), float(i), 0});
  const auto sorted = L::SortListV3X(data);
  ASSERT_EQ(sorted.size(), data.size());
  // Splits the result in two: everything before this point must be NaN, everything from it on must
  // ascend.
  const auto firstNumber =
      std::find_if(sorted.begin(), sorted.end(), [](const glm::vec3& v) { return !std::isnan(v.x); });
  EXPECT_TRUE(std::all_of(sorted.begin(), firstNumber, [](const glm::vec3& v) { return std::isnan(v.x); }));
  EXPECT_TRUE(
      std::is_sorted(firstNumber, sorted.end(), [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x; }));
}

struct Placed {
  std::string name;
  glm::vec3 position;
  bool operator==(const Placed&) const = default;
};

TEST(SortByDistance, NearestFirstAndTiesKeepTheirOrder) {
  // "left", "up" and "back" are all at distance 1 from the origin, so their order in the result
  // shows whether ties are kept.
  const std::vector<Placed> objects{
      {"far", {10, 0, 0}}, {"left", {-1, 0, 0}}, {"near", {0.5f, 0, 0}}, {"up", {0, 1, 0}}, {"back", {0, 0, -1}}};
  const auto sorted = L::SortByDistance(objects, glm::vec3(0), [](const Placed& p) { return p.position; });
  Strings names;
  for (const Placed& p : sorted) names.push_back(p.name);
  EXPECT_EQ(names, (Strings{"near", "left", "up", "back", "far"}));
}

TEST(ToQueue, AppendsBehindWhatTheQueueHeld) {
  std::queue<int> queue;
  queue.push(1);
  QueueExtensionMethods::ToQueue(queue, std::vector<int>{2, 3});
  std::vector<int> order;
  // A std::queue cannot be iterated, so it is read by emptying it from the front.
  for (; !queue.empty(); queue.pop()) order.push_back(queue.front());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace rf
