#pragma once
// Signal records: small value records that the signal bus routes by their exact type.
#include <type_traits>

namespace rf {

// Empty marker base of every signal record.
struct ISignal {};

template <class T>
concept SignalRecord = std::is_base_of_v<ISignal, T> && std::is_copy_constructible_v<T>;

}  // namespace rf
