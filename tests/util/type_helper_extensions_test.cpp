#include "util/type_helper_extensions.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rf {
namespace {

namespace T = TypeHelperExtensions;
struct Part {};

// Checked by the compiler; the test exists so the suite names the behaviour.
TEST(GetEnumeratedType, FindsTheElementOrFirstArgumentOrNothing) {
  static_assert(std::is_same_v<T::GetEnumeratedType<Part* [3]>, Part*>);
  static_assert(std::is_same_v<T::GetEnumeratedType<int[]>, int>);
  static_assert(std::is_same_v<T::GetEnumeratedType<std::array<Part, 2>>, Part>);
  static_assert(std::is_same_v<T::GetEnumeratedType<std::span<const Part>>, const Part>);
  static_assert(std::is_same_v<T::GetEnumeratedType<const std::vector<Part*>&>, Part*>);
  static_assert(std::is_same_v<T::GetEnumeratedType<std::map<int, Part>>, int>);
  static_assert(std::is_same_v<T::GetEnumeratedType<std::unique_ptr<Part>>, Part>);
  // std::string is a class template specialization: its first argument is char.
  static_assert(std::is_same_v<T::GetEnumeratedType<std::string>, char>);
  static_assert(!T::HasEnumeratedType<Part>);
  static_assert(!T::HasEnumeratedType<Part*>);
  static_assert(!T::HasEnumeratedType<int>);
  SUCCEED();
}

}  // namespace
}  // namespace rf
