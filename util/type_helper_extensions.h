#pragma once
// The element kind of a field's type, for injecting arrays and lists of components:
// the element type of an array (a built-in array, std::array, or a type naming an
// element_type such as std::span), otherwise the first argument of a class
// template (std::vector<Rope*> gives Rope*), otherwise void.
#include <array>
#include <cstddef>
#include <type_traits>

namespace rf::TypeHelperExtensions {

namespace detail {

template <typename T>
struct StdArrayElement {};
template <typename T, std::size_t N>
struct StdArrayElement<std::array<T, N>> {
  using type = T;
};

template <typename T>
struct FirstTemplateArgument {};
template <template <typename...> class Generic, typename First, typename... Rest>
struct FirstTemplateArgument<Generic<First, Rest...>> {
  using type = First;
};

template <typename T>
auto EnumeratedOf() {
  if constexpr (std::is_array_v<T>) {
    return std::type_identity<std::remove_extent_t<T>>{};
  } else if constexpr (requires { typename StdArrayElement<T>::type; }) {
    return std::type_identity<typename StdArrayElement<T>::type>{};
  } else if constexpr (requires { typename T::element_type; }) {
    return std::type_identity<typename T::element_type>{};
  } else if constexpr (requires { typename FirstTemplateArgument<T>::type; }) {
    return std::type_identity<typename FirstTemplateArgument<T>::type>{};
  } else {
    return std::type_identity<void>{};
  }
}

}  // namespace detail

template <typename T>
using GetEnumeratedType = typename decltype(detail::EnumeratedOf<std::remove_cvref_t<T>>())::type;

template <typename T>
inline constexpr bool HasEnumeratedType = !std::is_void_v<GetEnumeratedType<T>>;

}  // namespace rf::TypeHelperExtensions
