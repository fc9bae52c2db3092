#pragma once
// Helpers on lists: stable sorts by a coordinate or a distance, random picks,
// moving one element, and shuffling.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace rf::ListExtensionMethods {

namespace detail {

// Float keys in an order a sort can rely on: NaN before every number, then
// ascending (a plain < with NaN would break the sort).
inline bool KeyLess(float a, float b) {
  if (std::isnan(a)) return !std::isnan(b);
  return !std::isnan(b) && a < b;
}

// A new list of `items` ordered by key(item), ascending; equal keys keep their order.
template <typename T, typename Key>
std::vector<T> StableSortedBy(const std::vector<T>& items, Key key) {
  std::vector<std::pair<float, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(key(items[i]), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return KeyLess(a.first, b.first); });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& entry : keys) sorted.push_back(items[entry.second]);
  return sorted;
}

inline std::size_t RandomIndex(std::size_t count, auto& rng, const char* operation) {
  if (count == 0) throw std::out_of_range(std::string(operation) + ": the list is empty.");
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
}

}  // namespace detail

// A new list of the objects, nearest to mesureFrom first; positionOf(object) gives
// an object's world position. Equal distances keep their order.
template <typename T, typename PositionOf>
std::vector<T> SortByDistance(const std::vector<T>& objects, const glm::vec3& mesureFrom, PositionOf positionOf) {
  return detail::StableSortedBy(
      objects, [&](const T& object) { return glm::distance(mesureFrom, glm::vec3(positionOf(object))); });
}

// New lists ordered by x, y or z ascending; equal keys keep their order. The
// input is never changed.
inline std::vector<glm::vec3> SortListV3X(const std::vector<glm::vec3>& data) {
  return detail::StableSortedBy(data, [](const glm::vec3& v) { return v.x; });
}
inline std::vector<glm::vec3> SortListV3Y(const std::vector<glm::vec3>& data) {
  return detail::StableSortedBy(data, [](const glm::vec3& v) { return v.y; });
}
inline std::vector<glm::vec3> SortListV3Z(const std::vector<glm::vec3>& data) {
  return detail::StableSortedBy(data, [](const glm::vec3& v) { return v.z; });
}

// The element at a uniformly drawn index. Throws std::out_of_range when empty.
template <typename T, std::uniform_random_bit_generator Rng>
const T& GetRandomItem(const std::vector<T>& list, Rng& rng) {
  return list[detail::RandomIndex(list.size(), rng, "GetRandomItem")];
}

// Removes the element at a uniformly drawn index and returns it. Throws
// std::out_of_range when empty.
template <typename T, std::uniform_random_bit_generator Rng>
T RemoveRandomItem(std::vector<T>& list, Rng& rng) {
  const std::size_t index = detail::RandomIndex(list.size(), rng, "RemoveRandomItem");
  T item = std::move(list[index]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

// Moves the element at oldIndex so that it lands just before the element that
// stood at newIndex (at the end when newIndex is the count): moving 0 to 2 in
// [a, b, c, d] gives [b, a, c, d]. Throws std::out_of_range for oldIndex outside
// the list or newIndex above the count.
template <typename T>
void Move(std::vector<T>& list, std::size_t oldIndex, std::size_t newIndex) {
  if (oldIndex >= list.size() || newIndex > list.size()) {
    throw std::out_of_range("Move: index " + std::to_string(oldIndex) + " to " + std::to_string(newIndex) +
                            " is outside a list of " + std::to_string(list.size()) + ".");
  }
  const auto at = [&](std::size_t i) { return list.begin() + static_cast<std::ptrdiff_t>(i); };
  if (newIndex > oldIndex) {
    std::rotate(at(oldIndex), at(oldIndex + 1), at(newIndex));
  } else {
    std::rotate(at(newIndex), at(oldIndex), at(oldIndex + 1));
  }
}

// The same, for the first element equal to item. Throws std::out_of_range when
// the item is not in the list. Not offered for lists of numbers, where an item and
// an index could not be told apart; find the index first there.
template <typename T>
  requires(!std::is_arithmetic_v<T>)
void Move(std::vector<T>& list, const std::type_identity_t<T>& item, std::size_t newIndex) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) throw std::out_of_range("Move: the item is not in the list.");
  Move(list, static_cast<std::size_t>(found - list.begin()), newIndex);
}

// Shuffles in place: every order equally likely for a uniform generator.
template <typename T, std::uniform_random_bit_generator Rng>
void ShuffleList(std::vector<T>& list, Rng& rng) {
  std::size_t n = list.size();
  while (n > 1) {
    const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    --n;
    using std::swap;
    swap(list[k], list[n]);
  }
}

// Shuffles in place with a new generator on a fresh seed.
template <typename T>
void ShuffleList(std::vector<T>& list) {
  std::mt19937 rng(std::random_device{}());
  ShuffleList(list, rng);
}

}  // namespace rf::ListExtensionMethods
